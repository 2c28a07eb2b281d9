/*
 * Builds analytics records as key-value maps, in two layers. A getter for a standard event hands
 * its name and a list of options to `standardEvent`, which starts a record with `getCustomEvent`
 * and passes it through `getCustomEventOption` once per option. There the key is looked up in a
 * table of types and the value is judged: stored, silently left out, or refused with an error.
 * Records are passed and returned by value, so calls share no state. Missing arguments travel as
 * ordinary values, such as -1, and are dropped by that same judging, so the getters need no checks
 * of their own.
 */
#include "morvik/services/tracking/FacebookAppEvents.h"

#include "morvik/util/device/DeviceUtils.h"
#include "platform/core/Error.h"
#include "platform/host/Clock.h"
#include "platform/host/Host.h"

#include <array>

namespace morvik {

namespace {

using Record = FacebookAppEvents::Record;

enum class OptionType { Text, Number, Integer };
// `LeaveOut` means the caller gave nothing, which is normal; `Invalid` means the caller gave
// something unusable, which becomes an error.
enum class Verdict { Store, LeaveOut, Invalid };

// Finds the type by a linear scan over the table; none means that the key is not a typed option.
// The event name and language keys are not in the table, so they count as unknown here.
std::optional<OptionType> optionTypeOf(std::string_view key) {
    using Keys = FacebookAppEvents;
    // The size must match the number of rows. A larger one would still compile, but the spare rows
    // would hold an empty key of type `Text`, and an empty property name would then be accepted as
    // known.
    static constexpr std::array<std::pair<std::string_view, OptionType>, 14> TYPES{{
        {Keys::FB_PARAM_APPVERSION_STRING, OptionType::Text},
        {Keys::FB_PARAM_CONTENT_ID_STRING, OptionType::Text},
        {Keys::FB_PARAM_CONTENT_TYPE_STRING, OptionType::Text},
        {Keys::FB_PARAM_CURRENCY_STRING, OptionType::Text},
        {Keys::FB_PARAM_DESCRIPTION_STRING, OptionType::Text},
        {Keys::FB_PARAM_LEVEL_STRING, OptionType::Text},
        {Keys::FB_PARAM_REGISTRATION_METHOD_STRING, OptionType::Text},
        {Keys::FB_PARAM_SEARCH_STRING, OptionType::Text},
        {Keys::FB_PARAM_LOGTIME_NUMBER, OptionType::Number},
        {Keys::FB_PARAM_VALUETOSUM_NUMBER, OptionType::Number},
        {Keys::FB_PARAM_MAX_RATING_VALUE_INT, OptionType::Integer},
        {Keys::FB_PARAM_NUM_ITEMS_INT, OptionType::Integer},
        {Keys::FB_PARAM_PAYMENT_INFO_AVAILABLE_BIN, OptionType::Integer},
        {Keys::FB_PARAM_SUCCESS_BIN, OptionType::Integer},
    }};
    for (const auto& [known, type] : TYPES) {
        if (known == key) {
            return type;
        }
    }
    return std::nullopt;
}

// Decides what happens to a value for a known key, without touching the record. Text and numbers
// treat absence differently: a false-like value is absent for text, while a number option must
// always receive a number, even to say that there is none.
Verdict judge(OptionType type, const platform::Value& value) {
    if (type == OptionType::Text) {
        if (value.isText()) {
            return Verdict::Store;
        }
        // The empty value that `Option` makes from a missing text ends here and is left out. A
        // value that counts as true but is not text, such as the number 5, is refused.
        return value.toBool() ? Verdict::Invalid : Verdict::LeaveOut;
    }
    if (!value.isNumber()) {
        return Verdict::Invalid;
    }
    const double number = value.toNumber();
    // For integers the sign is tested before wholeness, so -1 and even -2.5 are left out, while
    // 2.5 goes on to be refused below. A `Number` may be negative: -3.5 is stored.
    if (type == OptionType::Number ? !platform::isGiven(number) : number < 0) {
        return Verdict::LeaveOut;
    }
    // Comparing with the 32-bit conversion refuses fractions and integers out of range. 3 equals
    // its conversion and is stored; 2.5 and 3000000000 cannot equal a 32-bit integer, so they are
    // invalid.
    return type == OptionType::Number || number == platform::toInt32(number) ? Verdict::Store : Verdict::Invalid;
}

} // namespace

// One key with its value, so that a getter can list options of mixed types in braces. The key is
// only a view and must outlive the option; the getters pass the class constants, which last for
// the whole run.
struct FacebookAppEvents::Option {
    Option(std::string_view name, double number) : key(name), value(number) {}
    Option(std::string_view name, int integer) : key(name), value(integer) {}
    // A missing text becomes an empty value, which `judge` later leaves out.
    Option(std::string_view name, const Text& text) : key(name), value(text ? *text : platform::Value()) {}

    std::string_view key;
    platform::Value value;
};

// Starts a record, or extends the one passed in. An empty event name adds no name key, and the two
// flags drop the version and the time, but the language is written every time.
Record FacebookAppEvents::getCustomEvent(std::string_view eventName, bool hasAppVersion, bool hasLogTime,
                                         Record returnObj) {
    if (!eventName.empty()) {
        returnObj[std::string(FB_PARAM_EVENT_NAME)] = eventName;
    }
    if (hasAppVersion) {
        returnObj[std::string(FB_PARAM_APPVERSION_STRING)] = DeviceUtils::appVersion();
    }
    if (hasLogTime) {
        // The fraction is cut off, so the record carries a whole number of the clock's units.
        returnObj[std::string(FB_PARAM_LOGTIME_NUMBER)] = std::floor(platform::host().clock().now().time);
    }
    returnObj[std::string(FB_PARAM_LANG)] = DeviceUtils::language();
    return returnObj;
}

// Checks come before the write, so a refused option never yields a changed record. An existing
// entry of the same key is replaced when the value is stored, and kept when it is left out.
Record FacebookAppEvents::getCustomEventOption(std::string_view property, const platform::Value& value,
                                               Record returnObj, bool isCustom) {
    const std::string key(property);
    const std::optional<OptionType> type = optionTypeOf(key);
    if (!type && !isCustom) {
        throw platform::Error("Unknown fb analytics option: " + key);
    }
    // `isCustom` only admits unknown keys, whose values are stored unchecked. A known key is
    // judged even when `isCustom` is set.
    const Verdict verdict = type ? judge(*type, value) : Verdict::Store;
    if (verdict == Verdict::Invalid) {
        throw platform::Error("Invalid fb analytics option value: " + key);
    }
    if (verdict == Verdict::Store) {
        returnObj[key] = value;
    }
    return returnObj;
}

// Joins both layers for the getters. Options are applied in list order, so a later one would win
// over an earlier one with the same key.
Record FacebookAppEvents::standardEvent(std::string_view name, std::initializer_list<Option> options) {
    Record record = getCustomEvent(name);
    for (const Option& option : options) {
        // Moving the record in and assigning the result back avoids copying the map for every
        // option.
        record = getCustomEventOption(option.key, option.value, std::move(record));
    }
    return record;
}

Record FacebookAppEvents::getMobileLevelAchievedEvent(const Text& level) {
    return standardEvent("fb_mobile_level_achieved", {{FB_PARAM_LEVEL_STRING, level}});
}

// With no options, the record holds just the name, version, time and language.
Record FacebookAppEvents::getMobileActivateAppEvent() {
    return standardEvent("fb_mobile_activate_app", {});
}

// Records that payment details were added, not that something was paid. With `success` at -1 the
// key is absent, while 0 is stored as a real answer.
Record FacebookAppEvents::getMobileAppPaymentEvent(int success, const Text& contentId) {
    return standardEvent("fb_mobile_add_payment_info",
                         {{FB_PARAM_SUCCESS_BIN, success}, {FB_PARAM_CONTENT_ID_STRING, contentId}});
}

Record FacebookAppEvents::getMobileAddToCartEvent(double price, const Text& contentType, const Text& contentId,
                                                  const Text& currency) {
    return standardEvent("fb_mobile_add_to_cart", {{FB_PARAM_VALUETOSUM_NUMBER, price},
                                                   {FB_PARAM_CONTENT_TYPE_STRING, contentType},
                                                   {FB_PARAM_CONTENT_ID_STRING, contentId},
                                                   {FB_PARAM_CURRENCY_STRING, currency}});
}

Record FacebookAppEvents::getMobileAddToWishListEvent(double price, const Text& contentType, const Text& contentId,
                                                      const Text& currency) {
    return standardEvent("fb_mobile_add_to_wishlist", {{FB_PARAM_VALUETOSUM_NUMBER, price},
                                                       {FB_PARAM_CONTENT_TYPE_STRING, contentType},
                                                       {FB_PARAM_CONTENT_ID_STRING, contentId},
                                                       {FB_PARAM_CURRENCY_STRING, currency}});
}

Record FacebookAppEvents::getMobileCompleteRegistrationEvent(const Text& registrationMethod) {
    return standardEvent("fb_mobile_complete_registration",
                         {{FB_PARAM_REGISTRATION_METHOD_STRING, registrationMethod}});
}

Record FacebookAppEvents::getMobileTutorialCompletionEvent(int success, const Text& contentId) {
    return standardEvent("fb_mobile_tutorial_completion",
                         {{FB_PARAM_SUCCESS_BIN, success}, {FB_PARAM_CONTENT_ID_STRING, contentId}});
}

// Four kinds of absence can meet here: a not-a-number price, missing texts and two negative
// integers. If all apply, only the standard keys remain.
Record FacebookAppEvents::getMobileInitiatedCheckOutEvent(double totalPrice, const Text& contentType,
                                                          const Text& contentId, int numItems, int paymentInfoAvailable,
                                                          const Text& currency) {
    return standardEvent("fb_mobile_initiated_checkout", {{FB_PARAM_VALUETOSUM_NUMBER, totalPrice},
                                                          {FB_PARAM_CONTENT_TYPE_STRING, contentType},
                                                          {FB_PARAM_CONTENT_ID_STRING, contentId},
                                                          {FB_PARAM_NUM_ITEMS_INT, numItems},
                                                          {FB_PARAM_PAYMENT_INFO_AVAILABLE_BIN, paymentInfoAvailable},
                                                          {FB_PARAM_CURRENCY_STRING, currency}});
}

// `numItems` of 0 is stored; only a negative count is left out.
Record FacebookAppEvents::getMobilePurchaseEvent(double price, int numItems, const Text& contentType,
                                                 const Text& contentId, const Text& currency) {
    return standardEvent("fb_mobile_purchase", {{FB_PARAM_VALUETOSUM_NUMBER, price},
                                                {FB_PARAM_NUM_ITEMS_INT, numItems},
                                                {FB_PARAM_CONTENT_TYPE_STRING, contentType},
                                                {FB_PARAM_CONTENT_ID_STRING, contentId},
                                                {FB_PARAM_CURRENCY_STRING, currency}});
}

// The rating shares the key that other events use for a price or total, and the maximum goes under
// a key of its own.
Record FacebookAppEvents::getMobileRateEvent(double rating, const Text& contentType, const Text& contentId,
                                             int maxRatingValue) {
    return standardEvent("fb_mobile_rate", {{FB_PARAM_VALUETOSUM_NUMBER, rating},
                                            {FB_PARAM_CONTENT_TYPE_STRING, contentType},
                                            {FB_PARAM_CONTENT_ID_STRING, contentId},
                                            {FB_PARAM_MAX_RATING_VALUE_INT, maxRatingValue}});
}

Record FacebookAppEvents::getMobileSearchEvent(const Text& contentType, const Text& searchString, int success) {
    return standardEvent("fb_mobile_search", {{FB_PARAM_CONTENT_TYPE_STRING, contentType},
                                              {FB_PARAM_SEARCH_STRING, searchString},
                                              {FB_PARAM_SUCCESS_BIN, success}});
}

// The event name is spelled "spent", unlike the method; the string is what ends up in the record.
Record FacebookAppEvents::getMobileSpendCreditsEvent(double totalSpend, const Text& contentType,
                                                     const Text& contentId) {
    return standardEvent("fb_mobile_spent_credits", {{FB_PARAM_VALUETOSUM_NUMBER, totalSpend},
                                                     {FB_PARAM_CONTENT_TYPE_STRING, contentType},
                                                     {FB_PARAM_CONTENT_ID_STRING, contentId}});
}

Record FacebookAppEvents::getMobileAchievementUnlockedEvent(const Text& description) {
    return standardEvent("fb_mobile_achievement_unlocked", {{FB_PARAM_DESCRIPTION_STRING, description}});
}

Record FacebookAppEvents::getMobileContentViewEvent(const Text& contentType, const Text& contentId,
                                                    const Text& currency) {
    return standardEvent("fb_mobile_content_view", {{FB_PARAM_CONTENT_TYPE_STRING, contentType},
                                                    {FB_PARAM_CONTENT_ID_STRING, contentId},
                                                    {FB_PARAM_CURRENCY_STRING, currency}});
}

} // namespace morvik
