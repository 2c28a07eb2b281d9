/*
 * Feeds JSON texts to ServiceSettings::parse and checks both outcomes: settings in which omitted
 * entries keep their defaults, or an error that tells where the fault is without quoting what was
 * written there.
 */
#include "platform/core/Error.h"
#include "quorvane/data/ServiceSettings.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

TEST(ServiceSettingsTest, KeepsTheDefaultsOfWhatIsLeftOutAndCompletesHosts) {
    // The "//" member is accepted as a remark. A host gains the closing slash it lacks, while a
    // page address, which may end in a query, stays as written.
    const auto settings = ServiceSettings::parse(R"({
        "//": "a remark",
        "facebook": {"appId": "1234", "graphHost": "http://localhost:8080/graph"},
        "pages": {"feedbackForm": "https://example.org/form?usp=send_form"}})");

    EXPECT_EQ(settings.facebook.appId, "1234");
    EXPECT_EQ(settings.facebook.hosts.graph, "http://localhost:8080/graph/");
    EXPECT_EQ(settings.facebook.hosts.web, morvik::FacebookHosts().web);
    EXPECT_EQ(settings.pages.feedbackForm, "https://example.org/form?usp=send_form");
    EXPECT_EQ(settings.scripts.rating, "");
}

TEST(ServiceSettingsTest, NamesThePlaceOfAFaultButNeverAValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n \"facebook\": {\"appSecret\": hush}}", "line 2"},
        {R"(["hush"])", "one JSON object"},
        {R"({"facebok": {}})", "\"facebok\""},
        {R"({"facebook": "hush"})", "\"facebook\" must be an object"},
        {R"({"facebook": {"secret": "hush"}})", "\"facebook.secret\""},
        {R"({"facebook": {"appId": 1234}})", "\"facebook.appId\""},
        {R"({"pages": {"download": "file:///hush"}})", "\"pages.download\""},
        {R"({"scripts": {"rating": "https://example.org/?key=hush"}})", "\"scripts.rating\""},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ServiceSettings::parse(fault.first); },
                    testing::ThrowsMessage<platform::Error>(
                        testing::AllOf(testing::HasSubstr(fault.second), testing::Not(testing::HasSubstr("hush")))))
            << fault.first;
    }
}

TEST(ServiceSettingsTest, ReadsTheShippedExample) {
    std::ostringstream text;
    // The temporary stream lives until the end of the statement, long enough for its buffer to be
    // copied.
    text << std::ifstream(std::filesystem::path(QUORVANE_SOURCE_DIR) / "docs/services.example.json").rdbuf();

    const auto settings = ServiceSettings::parse(text.str());

    EXPECT_EQ(settings.facebook.hosts.graph, morvik::FacebookHosts().graph);
    EXPECT_EQ(settings.twitter.hosts.web, morvik::TwitterHosts().web);
}

} // namespace
} // namespace quorvane
