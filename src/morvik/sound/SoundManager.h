#pragma once

#include "morvik/sound/SoundTrack.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace morvik {

/// Sounds by name, played on tracks by name. The registry created last is the current one: it disposes
/// the one before it, and needs no other owner.
class SoundManager : public virtual platform::Object {
public:
    static constexpr std::string_view DEFAULT_CLICK_SOUND_NAME = "DEFAULT_CLICK_SOUND_NAME";

    /// None before a registry has been created.
    static SoundManager* currentManager();
    /// As `currentManager`, but an error when there is none.
    static SoundManager& requireCurrent();

    /// Silences everything, and leaves the volumes of the tracks as they are.
    static bool isMute();
    static void setMute(bool isMute);

    /// The click is registered under `DEFAULT_CLICK_SOUND_NAME`. With `isDebug`, every sound added is logged.
    explicit SoundManager(platform::SoundPtr defaultClickSound, bool isDebug = false);

    virtual bool hasTrack(std::string_view trackName) const;
    /// A missing track is created as a plain one, here and wherever a track is named.
    virtual SoundTrack& getTrack(std::string_view trackName);

    /// A name can be registered only once.
    virtual void addSound(std::string_view name, platform::SoundPtr sound);

    /// An unknown sound is an error, and so is a delay. `startTime` is in milliseconds.
    /// On the music track, the new piece stops the one before it.
    virtual SoundChannelPtr playSoundOnTrackWith(std::string_view trackName, std::string_view soundName,
                                                 double delay = 0, double startTime = 0, int loops = 0);
    virtual SoundChannelPtr playSoundOnTrack(std::string_view trackName, const platform::SoundPtr& sound,
                                             double delay = 0, double startTime = 0, int loops = 0);

    /// An earlier track of that name is dropped; what it plays goes on.
    virtual void addTrack(std::string_view trackName, std::shared_ptr<SoundTrack> track);
    virtual void setTrackVolume(std::string_view trackName, double volumeMultiplier);
    virtual void stopTrack(std::string_view trackName);

    /// Forgets all sounds and tracks. What is playing goes on to its end.
    virtual void dispose();

protected:
    void onCreated() override;

    /// None when no sound has that name.
    virtual platform::SoundPtr getSound(std::string_view name) const;

private:
    bool _isDebug;
    std::map<std::string, platform::SoundPtr, std::less<>> _soundList;
    std::map<std::string, std::shared_ptr<SoundTrack>, std::less<>> _trackList;
};

} // namespace morvik
