/*
 * Turns the network's description of a user into a row and settles which picture it shows. The
 * picture comes with the description or later, in the reply to a request, and either way it lands
 * in the one optional field that source() reads. Only the later way tells the listener, as the
 * list may have drawn the row by then.
 */
#include "morvik/data/renderers/facebook/FacebookUserData.h"

#include "morvik/services/api/facebook/FacebookGraphicAPI.h"
#include "platform/core/Log.h"
#include "platform/web/WebAddress.h"

namespace morvik {

FacebookUserData::FacebookUserData(int index, platform::TexturePtr defaultTexture, const platform::Value& data,
                                   bool isInstalled, AccessoryFactory accessoryFactory, IListItemDataListener* listener)
    : SimpleListItemData(std::move(defaultTexture), replyText(data["name"]), std::move(accessoryFactory)),
      id(replyText(data["id"])), name(replyText(data["name"])), first_name(replyText(data["first_name"])),
      last_name(replyText(data["last_name"])), middle_name(replyText(data["middle_name"])), index(index),
      _listener(listener), _isInstalled(isInstalled) {
    if (const platform::Value& picture = data["picture"]["data"]; picture.map()) {
        _picture.emplace(picture);
    }
}

platform::ImageSource FacebookUserData::source() const {
    // With a default texture, a silhouette's address is passed over for that texture; without one,
    // the address is still used.
    const bool isPictureWanted = !isSilhouettePicture() || !texture();
    if (isPictureWanted && platform::isWebAddress(pictureURL())) {
        return pictureURL();
    }
    return texture();
}

void FacebookUserData::onAPIActionSucceeded(platform::Object& action) {
    const auto* request = dynamic_cast<FacebookGraphicAPI*>(&action);
    if (!request) {
        throw platform::Error();
    }
    // In this reply the picture lies directly under "data", not under "picture" as in the
    // constructor. A reply without it leaves the earlier picture in place.
    if (const platform::Value& picture = request->responseData()["data"]; picture.map()) {
        _picture.emplace(picture);
        // The new picture is stored by now, so a listener that asks source() already gets it.
        if (_listener) {
            _listener->onListItemDataUpdated(*this);
        }
    }
}

void FacebookUserData::onAPIActionFailed(platform::Object& /*action*/) {
    platform::logLine("[WARNING]: Fail to load profile picture details.");
}

} // namespace morvik
