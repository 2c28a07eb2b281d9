#pragma once

#include "morvik/data/renderers/IListItemDataListener.h"
#include "morvik/data/renderers/SimpleListItemData.h"
#include "morvik/data/renderers/facebook/FacebookProfilePicture.h"
#include "morvik/services/api/IAPIActionListener.h"
#include "platform/core/Ref.h"
#include "platform/kit/media/ImageLoader.h"

#include <optional>
#include <string>

namespace morvik {

/// A user of the social network as a row of a list. It listens to the request for its own picture.
class FacebookUserData : public SimpleListItemData, public IAPIActionListener {
public:
    static constexpr int NO_INDEX = -1;

    /// `data` is the network's description of the user. `listener` is told when the picture arrives.
    FacebookUserData(int index, platform::TexturePtr defaultTexture, const platform::Value& data, bool isInstalled,
                     AccessoryFactory accessoryFactory = {}, IListItemDataListener* listener = nullptr);

    bool isInstalled() const { return _isInstalled; }
    std::string pictureURL() const { return _picture ? _picture->url : ""; }
    bool isSilhouettePicture() const { return !_picture || _picture->is_silhouette; }
    /// The icon to show: the user's photo, else the default texture, else the silhouette.
    /// An address that is not http or https counts as no picture.
    platform::ImageSource source() const;

    void onAPIActionSucceeded(platform::Object& action) override;
    void onAPIActionFailed(platform::Object& action) override;

    std::string id;
    std::string name;
    std::string first_name;
    std::string last_name;
    std::string middle_name;
    /// The rank that is shown.
    int index;
    bool isSelected = false;

private:
    std::optional<FacebookProfilePicture> _picture;
    platform::Ref<IListItemDataListener> _listener;
    bool _isInstalled;
};

} // namespace morvik
