/*
 * Follows a feedback message from the input fields to the web script and back to the alerts the
 * player sees. Requests stay open until a test answers them, which makes it possible to tap, close
 * or reopen the box while one is under way. The helpers step the time after each action, so that
 * alerts are read only after they had time to come or go.
 */
#include "morvik/display/responses/social/FeedbackBox.h"
#include "support/ThemeTest.h"
#include "support/WebForms.h"

#include <gmock/gmock.h>

namespace morvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class FeedbackBoxTest : public ThemeTest {
protected:
    // The first address receives the message, the second is the form offered in the browser. Empty
    // addresses stand for a game where neither is set up.
    void open(std::string_view script = "https://maker.example/exec", std::string_view form = "https://form.example/") {
        platform::create<FeedbackBox>(nullptr, OptionalDesigner(), "", script, form)->show();
        step(1);
    }

    void openAndFill() {
        open();
        tap(message());
        typeText("Too hard");
        tap(contact());
        typeText("a@b.c");
    }

    /// Returns the alerts that are then on the screen.
    std::vector<std::string> choose(std::string_view label) {
        tapButton(label);
        step(1);
        return alerts();
    }

    // Answers the waiting request by the last part of the default script address. The assertion
    // fails the test if there is none, but it leaves only this helper, so the test itself runs on.
    void answer(platform::WebReply reply) {
        ASSERT_TRUE(testHost.peer.answer("exec", std::move(reply)));
        step(1);
    }

    // Looked up anew on each call, so after a box is reopened these give the fields of the new
    // one.
    static platform::TextArea& message() { return *findAll<platform::TextArea>().at(0); }
    static platform::TextInput& contact() { return *findAll<platform::TextInput>().at(0); }
};

TEST_F(FeedbackBoxTest, AsksForTheMessageThenTheAddressAndMovesTheFocusThere) {
    open();

    EXPECT_THAT(choose("Send"), ElementsAre("MISSING INFO: Please fill in your message."));
    choose("Back");
    // No field is tapped here or below: leaving the alert must have moved the focus to the field
    // that was missing.
    typeText("Hi there!");
    EXPECT_THAT(choose("Send"), ElementsAre(StartsWith("MISSING INFO: Please fill in your email address.")));
    choose("Back");
    typeText("a +!#@/:b");

    EXPECT_EQ(message().text(), "Hi there!");
    // The address field drops the space, "!" and "#" as they are typed, so "a +!#@/:b" becomes
    // "a+@/:b".
    EXPECT_EQ(contact().text(), "a+@/:b");
    EXPECT_THAT(testHost.peer.requests, IsEmpty());
}

TEST_F(FeedbackBoxTest, SendsOnceAndKeepsOnlyTheAddress) {
    openAndFill();
    choose("Send");
    // The first request is still open, so this tap may only raise an alert; the count of requests
    // below confirms that.
    EXPECT_THAT(choose("Send"), ElementsAre("PROCESSING: Message is sending. Please be patient."));
    choose("Back");

    answer(platform::ScriptedWeb::ok(""));

    EXPECT_THAT(alerts(), ElementsAre("MESSAGE SENT: Thanks for your feedback!"));
    EXPECT_THAT(findAll<FeedbackBox>(), IsEmpty());
    EXPECT_EQ(testHost.peer.requests.size(), 1U);
    open();
    EXPECT_EQ(message().text(), "");
    // The address was kept for the next message, while the text that was sent is gone.
    EXPECT_EQ(contact().text(), "a@b.c");
}

TEST_F(FeedbackBoxTest, AFailureOffersTheFormAndAllowsAnotherTry) {
    openAndFill();
    choose("Send");
    answer(platform::ScriptedWeb::unreachable());

    choose("Via browser");
    // The box is still open after the failure and the visit to the form. The next request must
    // carry the text as it stands now, not the one sent before.
    message().setText("Changed");
    choose("Send");

    EXPECT_THAT(testHost.browser().opened, ElementsAre("https://form.example/"));
    EXPECT_EQ(platform::queryOf(testHost.peer.requests.at(1).url).at("comment"), "Changed");
}

TEST_F(FeedbackBoxTest, AReplyThatOutlivesItsBoxOnlyShowsItsAlert) {
    openAndFill();
    choose("Send");
    // Closes the box itself while its request is open. The answer then arrives with a second box
    // on the screen.
    choose("Back");
    open();

    answer(platform::ScriptedWeb::ok(""));

    EXPECT_THAT(alerts(), ElementsAre(StartsWith("MESSAGE SENT")));
    // The late success must not clear the text, neither in the new box nor in the stored record.
    EXPECT_EQ(message().text(), "Too hard");
    EXPECT_EQ(BaseRecord("LAST_FEEDBACK", "message", "").value().toText(), "Too hard");
}

TEST_F(FeedbackBoxTest, WithNothingSetUpSendingEndsInAlerts) {
    // Sending must fail by itself here, without a request and without opening the browser.
    open("", "");
    message().setText("Hello");
    contact().setText("a@b.c");

    EXPECT_THAT(choose("Send"), ElementsAre(StartsWith("OOPS...: Cannot send message.")));
    EXPECT_THAT(choose("Via browser"), ElementsAre(testing::HasSubstr("not set up")));
    EXPECT_THAT(testHost.peer.requests, IsEmpty());
    EXPECT_THAT(testHost.browser().opened, IsEmpty());
}

TEST_F(FeedbackBoxTest, ClearsTheMessageOnlyWhenConfirmed) {
    openAndFill();
    const platform::Button& cross = buttonLabelled("");

    // "No" has to come first, since "Clear" leaves no text that could be kept.
    for (const auto& [response, remaining] : {std::pair{"No", "Too hard"}, std::pair{"Clear", ""}}) {
        tap(cross);
        step(1);
        choose(response);
        EXPECT_EQ(message().text(), remaining);
    }
    EXPECT_EQ(contact().text(), "a@b.c");
}

} // namespace
} // namespace morvik
