/*
 * Offers the keys and builders for analytics event records. All methods are static and keep no
 * state, so a record lives only in what is passed and returned. A caller either takes a finished
 * record from one of the standard getters, or starts with `getCustomEvent` and feeds the returned
 * record through `getCustomEventOption` for each option. Default arguments stand for "not given"
 * and do not appear in the record. The results are plain maps, which `FacebookAnalytics` takes in
 * batches.
 */
#pragma once

#include "platform/core/Number.h"
#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvik {

/// Builds the records of analytics events.
class FacebookAppEvents {
public:
    using Record = platform::Value::Map;
    /// None leaves the option out of the record, as do not-a-number and a negative integer.
    using Text = std::optional<std::string>;

    // Not a typed option, and neither is the language key: `getCustomEventOption` accepts them
    // only with `isCustom`, and then without a type check.
    static constexpr std::string_view FB_PARAM_EVENT_NAME = "_eventName";
    static constexpr std::string_view FB_PARAM_LANG = "lang";
    // Written by `getCustomEvent`, but also a typed option, so `getCustomEventOption` can replace
    // it with another text.
    static constexpr std::string_view FB_PARAM_APPVERSION_STRING = "_appVersion";
    static constexpr std::string_view FB_PARAM_CONTENT_ID_STRING = "fb_content_id";
    static constexpr std::string_view FB_PARAM_CONTENT_TYPE_STRING = "fb_content_type";
    static constexpr std::string_view FB_PARAM_CURRENCY_STRING = "fb_currency";
    static constexpr std::string_view FB_PARAM_DESCRIPTION_STRING = "fb_description";
    static constexpr std::string_view FB_PARAM_LEVEL_STRING = "fb_level";
    static constexpr std::string_view FB_PARAM_REGISTRATION_METHOD_STRING = "fb_registration_method";
    static constexpr std::string_view FB_PARAM_SEARCH_STRING = "fb_search_string";
    static constexpr std::string_view FB_PARAM_LOGTIME_NUMBER = "_logTime";
    // Carries the price, total, rating or amount spent, depending on the event. Negative amounts
    // are stored; only not-a-number is left out.
    static constexpr std::string_view FB_PARAM_VALUETOSUM_NUMBER = "_valueToSum";
    // The integer options take whole numbers from 0 to 2147483647. A negative one is left out, and
    // a fraction or a larger number is an error.
    static constexpr std::string_view FB_PARAM_MAX_RATING_VALUE_INT = "fb_max_rating_value";
    static constexpr std::string_view FB_PARAM_NUM_ITEMS_INT = "fb_num_items";
    // A flag kept as an integer so that it has three states: 1 for yes, 0 for no, and -1 for
    // unknown, which leaves it out. Nothing limits it to these values; 7 would be stored as well.
    static constexpr std::string_view FB_PARAM_PAYMENT_INFO_AVAILABLE_BIN = "fb_payment_info_available";
    static constexpr std::string_view FB_PARAM_SUCCESS_BIN = "fb_success";

    /// Adds the standard keys to `returnObj`, over any of the same name.
    static Record getCustomEvent(std::string_view eventName, bool hasAppVersion = true, bool hasLogTime = true,
                                 Record returnObj = {});

    /// Adds one of the typed options above. A value of the wrong type is an error, and so is any other
    /// key unless `isCustom`.
    static Record getCustomEventOption(std::string_view property, const platform::Value& value, Record returnObj = {},
                                       bool isCustom = false);

    static Record getMobileLevelAchievedEvent(const Text& level = {});
    static Record getMobileActivateAppEvent();
    static Record getMobileAppPaymentEvent(int success = -1, const Text& contentId = {});
    /// A price left out is not a number, and so is left out of the record too.
    static Record getMobileAddToCartEvent(double price = platform::NOT_A_NUMBER, const Text& contentType = {},
                                          const Text& contentId = {}, const Text& currency = {});
    static Record getMobileAddToWishListEvent(double price = platform::NOT_A_NUMBER, const Text& contentType = {},
                                              const Text& contentId = {}, const Text& currency = {});
    static Record getMobileCompleteRegistrationEvent(const Text& registrationMethod = {});
    static Record getMobileTutorialCompletionEvent(int success = -1, const Text& contentId = {});
    // The total has no default here, so the caller must decide; passing not-a-number still leaves
    // it out.
    static Record getMobileInitiatedCheckOutEvent(double totalPrice, const Text& contentType = {},
                                                  const Text& contentId = {}, int numItems = -1,
                                                  int paymentInfoAvailable = -1, const Text& currency = {});
    static Record getMobilePurchaseEvent(double price, int numItems = -1, const Text& contentType = {},
                                         const Text& contentId = {}, const Text& currency = {});
    static Record getMobileRateEvent(double rating, const Text& contentType = {}, const Text& contentId = {},
                                     int maxRatingValue = -1);
    static Record getMobileSearchEvent(const Text& contentType = {}, const Text& searchString = {}, int success = -1);
    static Record getMobileSpendCreditsEvent(double totalSpend, const Text& contentType = {},
                                             const Text& contentId = {});
    static Record getMobileAchievementUnlockedEvent(const Text& description = {});
    static Record getMobileContentViewEvent(const Text& contentType = {}, const Text& contentId = {},
                                            const Text& currency = {});

private:
    // Only declared here, which is enough for the declaration below. Code that builds a list of
    // options needs the full definition from the source file.
    struct Option;

    static Record standardEvent(std::string_view name, std::initializer_list<Option> options);
};

} // namespace morvik
