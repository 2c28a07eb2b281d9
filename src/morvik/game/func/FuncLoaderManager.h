#pragma once

#include "morvik/game/func/GroupFuncLoader.h"

#include <vector>

namespace morvik {

/// Runs one slice of its steps in every frame of the native stage, and destroys itself when they are done.
class FuncLoaderManager : public GroupFuncLoader {
public:
    explicit FuncLoaderManager(std::vector<FuncLoaderPtr> loaders = {}, double timeLimit = platform::NOT_A_NUMBER);

    /// The seconds that the latest slice took.
    double sliceDuration() const { return _sliceDuration; }

    /// Starts the slices; it runs none itself.
    double apply(double duration = 0) override;
    bool destroy(bool validateDispose = false) override;

private:
    void runSlice();

    double _sliceDuration = 0;
};

} // namespace morvik
