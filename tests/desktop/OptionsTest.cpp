/*
 * Checks how command-line arguments become Options: the values that are given, the defaults for
 * the rest, and the refusal of malformed input. The tests pass argument lists without a program
 * name and look at the fields that come back. Two of them set an XDG variable of the process,
 * which decides a default place, and unset it afterwards so that later tests do not inherit it.
 */
#include "desktop/Options.h"
#include "desktop/storage/Files.h"
#include "platform/core/Error.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace desktop {
namespace {

Options parse(std::vector<const char*> arguments) {
    // The parser takes a whole argument list with the program's name first, so {"--help"} arrives
    // as {"quorvane", "--help"}.
    arguments.insert(arguments.begin(), "quorvane");
    return parseOptions(arguments);
}

TEST(OptionsTest, ReadsWhatIsGivenAndDefaultsTheRest) {
    const Options given = parse({"--screen", "1536x2048@264", "--fullscreen", "--data-dir", "a b", "fb12://x?y=1"});
    EXPECT_THAT(given.screen, testing::FieldsAre(1536, 2048, 264));
    EXPECT_TRUE(given.isFullscreen);
    EXPECT_EQ(given.dataFolder, "a b");
    EXPECT_EQ(given.link, "fb12://x?y=1");

    setenv("XDG_DATA_HOME", "/data", 1);
    const Options plain = parse({"--screen=480x800"});
    unsetenv("XDG_DATA_HOME");
    // Without an @ part the third number falls back to 320.
    EXPECT_THAT(plain.screen, testing::FieldsAre(480, 800, 320));
    EXPECT_EQ(plain.dataFolder, "/data/quorvane");
    EXPECT_EQ(plain.textToPrint, "");

    EXPECT_THAT(parse({"--help"}).textToPrint, testing::HasSubstr("--data-dir"));
    EXPECT_THAT(parse({"--version"}).textToPrint, testing::StartsWith("Quorvane 1."));
}

TEST(OptionsTest, TakesTheUsualServicesFileOnlyWhenItExistsAndNoOtherIsGiven) {
    const platform::TemporaryFolder config;
    const auto usual = config.path() / "quorvane" / "services.json";
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    EXPECT_EQ(parse({}).servicesFile, "");

    std::filesystem::create_directory(usual.parent_path());
    std::ofstream(usual) << "{}";
    EXPECT_EQ(readTextFile(parse({}).servicesFile), "{}");
    // A file named by --services wins over the usual one even when it is missing: falling back
    // here would read {} and throw nothing.
    EXPECT_THROW(readTextFile(parse({"--services", "missing.json"}).servicesFile), platform::Error);
    unsetenv("XDG_CONFIG_HOME");
}

TEST(OptionsTest, ABadOptionIsAnErrorOfOneLine) {
    for (const char* bad : {"--nope", "--screen", "--screen=720", "--screen=720x", "--screen=0x0", "--screen=720x1280@",
                            "--screen=720x1280@9", "--screen=720.5x1280", "--screen=720x99999999999", "fullscreen"}) {
        EXPECT_THAT([bad] { parse({bad}); },
                    testing::ThrowsMessage<platform::Error>(testing::Not(testing::HasSubstr("\n"))))
            << bad;
    }
}

} // namespace
} // namespace desktop
