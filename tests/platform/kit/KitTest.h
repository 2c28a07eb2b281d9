#pragma once

#include "platform/display/tree/Quad.h"
#include "platform/kit/core/Control.h"
#include "platform/kit/list/ListCollection.h"
#include "platform/kit/text/TextFormats.h"
#include "support/Pictures.h"
#include "support/RuntimeTest.h"

namespace platform {

/// A stage of 360 by 640 without a theme, on which every character of unstyled text is 10 wide and 20 high.
class KitTest : public RuntimeTest {
protected:
    explicit KitTest(const TestHostOptions& options = {}) : RuntimeTest(options) {
        AnyTextFormat::DEFAULT_FONT = std::make_shared<BitmapFont>(
            Texture::fromBitmap(solidBitmap(16, 16)),
            R"(<font size="14" lineHeight="20"><glyph code="65533" width="8" height="8" advance="10"/></font>)");
    }

    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> object, const Rectangle& area) {
        object->setPosition(area.x, area.y);
        object->setSize(area.width, area.height);
        stage.addChild(object);
        frame();
        return object;
    }

    /// The numbers from 0 to `count` less one, as items of a list.
    static std::shared_ptr<ListCollection> numbers(int count) {
        auto collection = create<ListCollection>();
        for (int i = 0; i < count; ++i) {
            collection->addItem(i);
        }
        return collection;
    }

    /// Counts the events of a type from now on.
    const int& countOf(EventDispatcher& sender, std::string_view type) {
        const auto count = _counts.emplace_back(std::make_shared<int>(0));
        sender.addEventListener(type, [count] { ++*count; });
        return *count;
    }

    Stage& stage = startEngine();

private:
    std::vector<std::shared_ptr<int>> _counts;
};

} // namespace platform
