#pragma once

#include "platform/kit/buttons/Button.h"
#include "platform/kit/range/RangeControl.h"

namespace platform {

class TextInput;

/// A number between a button that lowers it and one that raises it, by a step of 1 at first.
class NumericStepper : public RangeControl {
public:
    static inline Global<StyleProvider<NumericStepper>> globalStyleProvider;
    static constexpr std::string_view TEXT_INPUT_STYLE = "kit-stepper-input";

    NumericStepper();

    Button& decrementButton() const { return *_decrement; }
    Button& incrementButton() const { return *_increment; }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void arrange() override;

private:
    void takeTypedValue();

    std::shared_ptr<Button> _decrement;
    std::shared_ptr<TextInput> _input;
    std::shared_ptr<Button> _increment;
};

} // namespace platform
