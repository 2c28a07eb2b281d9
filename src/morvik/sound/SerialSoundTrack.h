#pragma once

#include "morvik/sound/SoundTrack.h"

#include <vector>

namespace morvik {

/// A track that plays one piece at a time. When a piece that was not looped ends, it goes on through its list.
class SerialSoundTrack : public SoundTrack {
public:
    explicit SerialSoundTrack(std::vector<platform::SoundPtr> soundList = {}, bool isAutoRandom = false,
                              double volumeMultiplier = 1, double volume = 1, double panning = 0);

    SoundChannelPtr play(const platform::Sound& sound, double startTime = 0, int loops = 0) override;
    void dispose() override;

protected:
    void playNext();

private:
    static constexpr int ENDLESS = -1;

    void stopListening();

    std::vector<platform::SoundPtr> _soundList;
    int _currentSoundIndex = -1;
    int _remainingLoops = 0;
    bool _isAutoRandom;
};

} // namespace morvik
