#pragma once

#include "morvik/game/func/FuncLoader.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace morvik {

/// Steps that run in order, as many in one `apply` as start within the time limit.
class GroupFuncLoader : public FuncLoader {
public:
    explicit GroupFuncLoader(std::vector<FuncLoaderPtr> loaders = {});

    /// With `platform::MAX_NUMBER` there is no limit, and `BREAK` does not end a slice.
    void setTimeLimit(double seconds) override;

    void addFuncLoader(FuncLoaderPtr loader);
    void addFuncObject(std::string debugMsg, const IFuncObject& obj);
    /// Steps keep their own message. Of the plain calls, one at the head of the list gets `debugMsg`.
    void addFuncs(const std::string& debugMsg, const std::vector<std::shared_ptr<IFuncObject>>& list);

    double apply(double duration = 0) override;
    bool destroy(bool validateDispose = false) override;

private:
    std::vector<FuncLoaderPtr> _loaders;
    std::size_t _next = 0;
};

} // namespace morvik
