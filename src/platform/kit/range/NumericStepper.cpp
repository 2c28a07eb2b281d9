/*
 * Joins two buttons and a text input into one control over a stepped number. Buttons and typed
 * text both end in setValue, which rounds and limits the number, and commit then writes it back
 * into the input. The text is therefore only a view of the value, taken over on enter or when the
 * focus leaves.
 */
#include "platform/kit/range/NumericStepper.h"

#include "platform/kit/edit/TextInput.h"

#include <algorithm>

namespace platform {

NumericStepper::NumericStepper()
    : _decrement(addChild(create<Button>())), _input(addChild(create<TextInput>())),
      _increment(addChild(create<Button>())) {
    // With the initial range of 0 to 1 this leaves just the values 0 and 1 until a wider range is
    // set.
    setStep(1);
    _input->addStyleName(TEXT_INPUT_STYLE);
    _input->editor().setMultiline(false);
    // Limits the characters, not their order: "1-2" can still be typed, so takeTypedValue has to
    // cope with text that is no number.
    _input->setRestriction("0-9.-");
    _input->addEventListener(TextEditor::ENTER, this, &NumericStepper::takeTypedValue);
    _input->addEventListener(TextEditor::FOCUS_OUT, this, &NumericStepper::takeTypedValue);
    _decrement->addEventListener(Event::TRIGGERED, this, [this] { setValue(value() - step()); });
    _increment->addEventListener(Event::TRIGGERED, this, [this] { setValue(value() + step()); });
}

void NumericStepper::takeTypedValue() {
    // Text that gives no number falls back to the current value. With a maximum and value of 10, a
    // typed 25 is limited to 10; nothing changes, and without the invalidate the input would go on
    // showing 25.
    setValue(givenOr(textToNumber(_input->text()), value()));
    invalidate(); // puts right what was typed, even when the value stays
}

void NumericStepper::commit() {
    constexpr double SHOWN_PRECISION = 1e9; // hides the rounding errors of decimal steps

    RangeControl::commit();
    // Three steps of 0.1 may add up to 0.30000000000000004, which is shown as 0.3. Only the text
    // is rounded, not the value.
    _input->setText(numberToText(roundHalfUp(value() * SHOWN_PRECISION) / SHOWN_PRECISION));
    _input->setEnabled(isEnabled());
    _decrement->setEnabled(isEnabled());
    _increment->setEnabled(isEnabled());
}

Size NumericStepper::measureContent() {
    const Size decrement = measureObject(*_decrement);
    const Size input = measureObject(*_input);
    const Size increment = measureObject(*_increment);
    return {decrement.width + input.width + increment.width,
            std::max({decrement.height, input.height, increment.height})};
}

void NumericStepper::arrange() {
    RangeControl::arrange();
    const Rectangle area = contentArea();
    // Both buttons take the width of the increment button, at most a third each so that the input
    // keeps some room. With a preferred width of 40, an area of 200 is split 40, 120, 40 and one
    // of 90 into three times 30.
    const double buttonWidth = std::min(_increment->preferredSize().width, area.width / 3);
    fitObject(*_decrement, {area.x, area.y, buttonWidth, area.height});
    fitObject(*_input, {area.x + buttonWidth, area.y, area.width - 2 * buttonWidth, area.height});
    fitObject(*_increment, {area.right() - buttonWidth, area.y, buttonWidth, area.height});
}

} // namespace platform
