/*
 * Holds the plain data behind a button or a list row, for subclasses to build on. The constructor
 * takes the texture, label, style and function; the icon and the enabled state have setters and
 * can change later. The style names are shared by the whole program and are separate from the
 * style of a single object.
 */
#pragma once

#include "morvik/data/responses/IResponseData.h"
#include "platform/core/Global.h"

#include <string>
#include <string_view>

namespace morvik {

class ResponseData : public virtual IResponseData {
public:
    // The style names of the buttons of all boxes and screens, which read them as they build those buttons.
    // They are empty until a theme sets them.
    static inline platform::Global<std::string> LEFT_RESPONSE_STYLE;
    static inline platform::Global<std::string> RIGHT_RESPONSE_STYLE;
    static inline platform::Global<std::string> MIDDLE_RESPONSE_STYLE;
    static inline platform::Global<std::string> CONTENT_RESPONSE_STYLE;

    // The label and style are copied into strings, so the caller's text need not outlive the call.
    ResponseData(platform::TexturePtr texture, std::string_view label, std::string_view style = {},
                 TriggeredFunc triggeredFunc = {})
        : _label(label), _texture(std::move(texture)), _style(style), _triggeredFunc(std::move(triggeredFunc)) {}

    platform::TexturePtr texture() const override { return _texture; }
    std::string label() const override { return _label; }
    std::string style() const override { return _style; }
    bool isEnabled() const override { return _isEnabled; }
    void setEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    // Gives a reference into this object, valid only while the object lives.
    const TriggeredFunc& triggeredFunc() const override { return _triggeredFunc; }
    platform::DisplayObjectPtr icon() const override { return _icon; }

    // Returns the interface, so a chain of calls that starts here can go on only with the
    // interface's methods.
    IResponseData& setIcon(platform::DisplayObjectPtr icon) override {
        _icon = std::move(icon);
        return *this;
    }

protected:
    // Open to subclasses, which can change the label and texture after construction; there is no
    // public setter for them.
    std::string _label;
    platform::TexturePtr _texture;

private:
    bool _isEnabled = true;
    std::string _style;
    TriggeredFunc _triggeredFunc;
    platform::DisplayObjectPtr _icon;
};

} // namespace morvik
