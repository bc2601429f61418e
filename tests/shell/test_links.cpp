// The web and e-mail links, the contact message and the help requests, against the platform doubles.
#include "core/shared_values.h"
#include "kit/help_requests.h"
#include "shell/basKelvoEMail.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <QStringList>

using platform::HelpCommand;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Checks the links, contact texts and help requests that the program hands to its platform
// services, using doubles that record calls instead of opening anything. A test makes fresh
// doubles, calls the function under test with t.Services() or the settings store, and then reads
// back the opened links, the message boxes, the settings writes or the help requests. Values
// written to the settings before a call play the part of what is stored on a player's machine;
// where nothing is written, the defaults have to appear. Strings are turned into std::string so
// that gtest prints them legibly when a comparison fails.
std::string S(const QString& s)
{
    return s.toStdString();
}

// A failed ASSERT_EQ returns from this helper only, so the calling test goes on to its next line.
// The count has to be checked before front(), which needs an element. Just the opening line of the
// text is compared, because later lines depend on the settings.
void ExpectContactMessage(const fakes::TestServices& t)
{
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const platform::MessageRequest& box = t.messages.shown.front();
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(S(box.title), "TessoRumba");
    EXPECT_TRUE(box.text.startsWith("TessoRumba was unable to perform the requested function.\n")) << S(box.text);
}

} // namespace

// Each row gets new services, so opened holds that row's link and nothing from the row before.
TEST(OpenMailTo, BuildsTheAddressAndEncodesNothing)
{
    struct Case {
        const char* address;
        const char* subject;
        const char* body;
        const char* expected;
    };
    const Case cases[] = {
        {"support@example.org", "TessoRumba 1.1.7", "", "mailto:support@example.org?subject=TessoRumba 1.1.7"},
        {"mailto:a@example.org", "", "", "mailto:a@example.org"},
        {"MailTo:a@example.org", "Hi", "", "MailTo:a@example.org?subject=Hi"},
        {"MAILTO:a@example.org", "", "", "MAILTO:a@example.org"},
        {"mail@example.org", "", "", "mailto:mail@example.org"},
        {"a@example.org", "", "Hello there", "mailto:a@example.org?body=Hello there"},
        {"a@example.org", "Two  blanks ", "A & B = 100%",
         "mailto:a@example.org?subject=Two  blanks &body=A & B = 100%"},
        {"", "", "", "mailto:"},
    };
    for (const Case& c : cases) {
        fakes::TestServices t;
        basKelvoEMail::OpenMailTo(t.Services(), c.address, c.subject, c.body);
        // Fatal, because front() below needs an element.
        ASSERT_EQ(t.shell.opened.size(), 1) << c.address;
        EXPECT_EQ(S(t.shell.opened.front()), c.expected);
        EXPECT_TRUE(t.messages.shown.empty()) << c.address;
    }
}

TEST(Links, EMailSupportWritesToTheSupportAddressAboutThisVersion)
{
    fakes::TestServices t;
    basKelvoEMail::EMailSupport(t.Services());
    // The address is read at the time of the call: a write between two calls changes the second
    // link, while the first was built from the default.
    t.settings.Write("Contact", "SupportEMailAddress", "help@example.net");
    basKelvoEMail::EMailSupport(t.Services());
    EXPECT_EQ(t.shell.opened,
              (QStringList{"mailto:support@example.org?subject=TessoRumba 1.1.7",
                           "mailto:help@example.net?subject=TessoRumba 1.1.7"}));
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST(Links, VisitWebSiteOpensTheStoredAddress)
{
    fakes::TestServices t;
    basKelvoEMail::VisitWebSite(t.Services());
    // The stored address must reach the shell unaltered, with its closing slash.
    t.settings.Write("Contact", "WebSiteAddress", "https://games.example.net/");
    basKelvoEMail::VisitWebSite(t.Services());
    EXPECT_EQ(t.shell.opened, (QStringList{"https://www.example.org/tessorumba", "https://games.example.net/"}));
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST(Links, WhatTheShellCannotOpenShowsTheContactMessage)
{
    {
        fakes::TestServices t;
        // The double still records the link when it reports failure, so one opened entry together
        // with one message box shows that the shell was asked first.
        t.shell.result = false;
        basKelvoEMail::VisitWebSite(t.Services());
        EXPECT_EQ(t.shell.opened.size(), 1);
        ExpectContactMessage(t);
    }
    {
        fakes::TestServices t;
        t.shell.result = false;
        basKelvoEMail::EMailSupport(t.Services());
        EXPECT_EQ(t.shell.opened.size(), 1);
        ExpectContactMessage(t);
    }
}

TEST(ContactMessage, HasItsEightLinesExactly)
{
    fakes::TestServices t;
    t.settings.Write("Contact", "WebSiteName", "games.example.net");
    // The line break in the stored address makes the last two lines of the box, and each half gets
    // its own indent of six blanks.
    t.settings.Write("Contact", "PostalAddress", "PO Box 12\nExampletown EX9 9ZZ");
    basKelvoEMail::ShowContactMessage(t.Services());
    ExpectContactMessage(t);
    const QStringList expected{
        "TessoRumba was unable to perform the requested function.",
        "You can contact Kelvo Software on the web at: ",
        "      games.example.net.",
        "",
        "Or you can write to us at:",
        "      Kelvo Software",
        "      PO Box 12",
        "      Exampletown EX9 9ZZ",
    };
    // The whole text is compared, so the blank after "at:" in the second line counts, and so does
    // the absence of a newline at the end.
    EXPECT_EQ(S(t.messages.shown.front().text), S(expected.join('\n')));
}

TEST(ContactMessage, UsesTheDefaultsWhenNothingIsStored)
{
    fakes::TestServices t;
    basKelvoEMail::ShowContactMessage(t.Services());
    ExpectContactMessage(t);
    // split keeps empty parts by default, so the blank fourth line is counted too. The name of the
    // site is then at index 2 and the address at 6 and 7 of 8 lines.
    const QStringList lines = t.messages.shown.front().text.split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(S(lines[2]), "      www.example.org.");
    EXPECT_EQ(S(lines[6]), "      17 Example Lane");
    EXPECT_EQ(S(lines[7]), "      Springfield, EX 01234");
}

TEST(ContactSettings, ReadFromTheContactSectionWithDefaults)
{
    fakes::TestServices t;
    EXPECT_EQ(S(basKelvoEMail::WebSiteAddress(t.settings)), "https://www.example.org/tessorumba");
    EXPECT_EQ(S(basKelvoEMail::WebSiteName(t.settings)), "www.example.org");
    EXPECT_EQ(S(basKelvoEMail::SupportEMailAddress(t.settings)), "support@example.org");
    // Address lines are numbered from 1, not from 0.
    EXPECT_EQ(S(basKelvoEMail::PostalAddressLine(t.settings, 1)), "17 Example Lane");
    EXPECT_EQ(S(basKelvoEMail::PostalAddressLine(t.settings, 2)), "Springfield, EX 01234");

    t.settings.Write("Contact", "WebSiteAddress", "https://w.example.com");
    t.settings.Write("Contact", "WebSiteName", "w.example.com");
    t.settings.Write("Contact", "SupportEMailAddress", "s@example.com");
    EXPECT_EQ(S(basKelvoEMail::WebSiteAddress(t.settings)), "https://w.example.com");
    EXPECT_EQ(S(basKelvoEMail::WebSiteName(t.settings)), "w.example.com");
    EXPECT_EQ(S(basKelvoEMail::SupportEMailAddress(t.settings)), "s@example.com");
    // Nothing is written back: the store only holds what someone put there.
    EXPECT_EQ(t.settings.writes.size(), 3);
}

TEST(ContactSettings, PostalAddressLines)
{
    struct Case {
        const char* stored;
        const char* first;
        const char* second;
    };
    // Both \n and \r\n divide the lines, and no carriage return may cling to the first. A stored
    // but empty address is not replaced by the default: both lines come back empty, as does the
    // second line of a one-line address.
    const Case cases[] = {
        {"1 Main St\nTown", "1 Main St", "Town"},
        {"1 Main St\r\nTown", "1 Main St", "Town"},
        {"Only one line", "Only one line", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        fakes::SettingsStore store;
        store.Write("Contact", "PostalAddress", c.stored);
        EXPECT_EQ(S(basKelvoEMail::PostalAddressLine(store, 1)), c.first) << c.stored;
        EXPECT_EQ(S(basKelvoEMail::PostalAddressLine(store, 2)), c.second) << c.stored;
    }
}

TEST(HelpRequests, PassTheOwnerTheBookTheCommandAndTheNumber)
{
    struct Case {
        HelpCommand command;
        int number;
    };
    const Case cases[] = {
        {HelpCommand::DisplayTopic, 0},
        {HelpCommand::HelpContext, help_requests::SolvingContext},
        {HelpCommand::HelpContext, help_requests::CreatingContext},
        {HelpCommand::HelpContext, help_requests::SelectPuzzleContext},
        {HelpCommand::HelpContext, help_requests::KeysContext},
    };
    // ShowHelp takes the file from this shared global, so it has to be set before the first call.
    shared::HelpFilePath = "/opt/game/share/tessorumba/help/index.html";
    fakes::TestServices t;
    auto* owner = reinterpret_cast<QWidget*>(0x1234); // only compared, never used
    for (const Case& c : cases)
        help_requests::ShowHelp(t.Services(), owner, c.command, c.number);
    // Requests are compared by position, so the order of the calls matters as well. The fatal
    // count keeps the indexes 0 to 4 in range.
    ASSERT_EQ(t.help.requests.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t.help.requests[i].owner, owner);
        EXPECT_EQ(S(t.help.requests[i].file), "/opt/game/share/tessorumba/help/index.html");
        EXPECT_EQ(t.help.requests[i].command, cases[i].command);
        EXPECT_EQ(t.help.requests[i].number, cases[i].number);
    }
    // The loop compares the named constants with themselves and would not notice a changed value;
    // these lines pin the numbers. Request 0 is the DisplayTopic call.
    EXPECT_EQ(t.help.requests[1].number, 1200);
    EXPECT_EQ(t.help.requests[2].number, 1300);
    EXPECT_EQ(t.help.requests[3].number, 1100);
    EXPECT_EQ(t.help.requests[4].number, 1400);
    EXPECT_EQ(static_cast<int>(HelpCommand::HelpContext), 15);
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST(HelpRequests, AViewerThatFailsShowsItsErrorInAWarningBox)
{
    fakes::TestServices t;
    // The viewer double fails with this text, which must arrive in the box word for word.
    t.help.failWith = "The help engine could not be loaded.";
    help_requests::ShowHelp(t.Services(), nullptr, HelpCommand::HelpContext, 1200);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const platform::MessageRequest& box = t.messages.shown.front();
    EXPECT_EQ(S(box.text), "The help engine could not be loaded.");
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(S(box.title), "TessoRumba");
}

TEST(HelpRequests, NoViewerAtAllIsReportedNotACrash)
{
    fakes::TestServices t;
    platform::Services services = t.Services();
    // Only this local Services loses its viewer. The message service is still there, so ShowHelp
    // has to test the pointer and report through the box.
    services.help = nullptr;
    help_requests::ShowHelp(services, nullptr, HelpCommand::DisplayTopic, 0);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown.front().icon, MsgIcon::Warning);
}
