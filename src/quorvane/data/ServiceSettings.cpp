/*
 * Reads the publisher's settings from JSON text and makes them current. parse walks the document
 * section by section and looks its entries up in the table from fieldsOf, whose rows tie a section
 * and a name to a kind and to the member to fill; readField checks the text by its kind. Unknown
 * names, wrong types and malformed addresses end in an error, so parse returns a complete result
 * or none. The installed settings stay as they are until install is called.
 */
#include "quorvane/data/ServiceSettings.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/core/Json.h"
#include "platform/web/WebAddress.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace quorvane {
namespace {

platform::Global<ServiceSettings> installedSettings;

struct SettingField {
    // Text is taken as it is, while the other kinds must be web addresses. Page may carry a query
    // or fragment, and Host is made to end in a slash.
    enum class Kind { Text, Page, Script, Host };

    std::string_view section;
    std::string_view name;
    Kind kind;
    // Refers into the settings given to fieldsOf, which must live as long as the table is in use.
    std::string& target;
};

std::vector<SettingField> fieldsOf(ServiceSettings& settings) {
    using enum SettingField::Kind;
    return {
        {"scripts", "promotion", Script, settings.scripts.promotion},
        {"scripts", "ratingStatistics", Script, settings.scripts.ratingStatistics},
        {"scripts", "rating", Script, settings.scripts.rating},
        {"scripts", "feedback", Script, settings.scripts.feedback},
        {"scripts", "adMediation", Script, settings.scripts.adMediation},
        {"pages", "download", Page, settings.pages.download},
        {"pages", "feedbackForm", Page, settings.pages.feedbackForm},
        {"pages", "site", Page, settings.pages.site},
        {"pages", "moreGames", Page, settings.pages.moreGames},
        {"facebook", "appId", Text, settings.facebook.appId},
        {"facebook", "appSecret", Text, settings.facebook.appSecret},
        {"facebook", "webHost", Host, settings.facebook.hosts.web},
        {"facebook", "graphHost", Host, settings.facebook.hosts.graph},
        {"facebook", "mobileHost", Host, settings.facebook.hosts.mobile},
        {"twitter", "webHost", Host, settings.twitter.hosts.web},
        {"twitter", "apiHost", Host, settings.twitter.hosts.api},
        {"shortener", "host", Host, settings.shortener.host},
        {"shortener", "apiKey", Text, settings.shortener.apiKey},
        {"promotion", "logoHost", Host, settings.promotion.logoHost},
        {"admob", "androidUnitId", Text, settings.admob.androidUnitId},
        {"admob", "iosUnitId", Text, settings.admob.iosUnitId},
        {"chartBoost", "androidAppId", Text, settings.chartBoost.androidAppId},
        {"chartBoost", "androidSignature", Text, settings.chartBoost.androidSignature},
        {"chartBoost", "iosAppId", Text, settings.chartBoost.iosAppId},
        {"chartBoost", "iosSignature", Text, settings.chartBoost.iosSignature},
        {"vungle", "androidAppId", Text, settings.vungle.androidAppId},
        {"vungle", "iosAppId", Text, settings.vungle.iosAppId},
    };
}

/// JSON has no comments, so an entry whose name begins with "//" serves as one.
bool isRemark(std::string_view name) {
    return name.starts_with("//");
}

void readField(const SettingField& field, const platform::Value& value) {
    using enum SettingField::Kind;
    const auto fault = [&field](std::string_view rule) {
        return platform::Error(fmt::format("\"{}.{}\" {}.", field.section, field.name, rule));
    };
    if (!value.isText()) {
        throw fault("must be a text in quotation marks");
    }
    // Stored before it is checked, which no caller of parse sees, because an error leaves it
    // without a result.
    field.target = *value.text();
    // An empty text is accepted for every kind and ends the checks, so an empty host gets no
    // slash.
    if (field.kind == Text || field.target.empty()) {
        return;
    }
    if (!platform::isWebAddress(field.target)) {
        throw fault("must be empty or an absolute http or https address");
    }
    // A script ending in "?id=1" is refused, while a page with the same ending is kept.
    if (field.kind != Page && field.target.find_first_of("?#") != std::string::npos) {
        throw fault("must have no query or fragment, as the game appends its own");
    }
    // A host ending in "/v1" is stored with "/v1/", so that a path can be appended directly.
    if (field.kind == Host && !field.target.ends_with('/')) {
        field.target += '/';
    }
}

void readSection(const std::vector<SettingField>& fields, const std::string& section, const platform::Value& content) {
    // A section is known when at least one row names it, so an empty object under such a name
    // passes and sets nothing.
    if (std::ranges::find(fields, section, &SettingField::section) == fields.end()) {
        throw platform::Error(fmt::format("\"{}\" is not a known section.", section));
    }
    if (!content.map()) {
        throw platform::Error(fmt::format("\"{}\" must be an object.", section));
    }
    for (const auto& entry : *content.map()) {
        // Both parts must match, as names such as "webHost" and "androidAppId" occur in more than
        // one section.
        const auto field = std::ranges::find_if(
            fields, [&](const SettingField& known) { return known.section == section && known.name == entry.first; });
        if (field != fields.end()) {
            readField(*field, entry.second);
        } else if (!isRemark(entry.first)) {
            throw platform::Error(fmt::format("\"{}.{}\" is not a known setting.", section, entry.first));
        }
    }
}

} // namespace

ServiceSettings ServiceSettings::parse(std::string_view json) {
    const platform::Value document = platform::parseJson(json);
    if (!document.map()) {
        throw platform::Error("The settings must be one JSON object.");
    }
    // Settings that the document leaves out keep the values they have here.
    ServiceSettings settings;
    const auto fields = fieldsOf(settings);
    for (const auto& [section, content] : *document.map()) {
        if (!isRemark(section)) {
            readSection(fields, section, content);
        }
    }
    return settings;
}

const ServiceSettings& ServiceSettings::current() {
    return *installedSettings;
}

void ServiceSettings::install() const {
    installedSettings = *this;
    // These hosts have current objects of their own, apart from installedSettings, so all three
    // are set together here.
    morvik::FacebookHosts::current() = facebook.hosts;
    morvik::TwitterHosts::current() = twitter.hosts;
}

} // namespace quorvane
