// Test doubles for the platform services: in-memory, scripted, and recording what they were asked.
#pragma once

#include "platform/services.h"
#include "platform/xcb_image_put.h"

#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace fakes {

/// Settings in memory; Writes records every write in order.
class SettingsStore final : public platform::SettingsStore {
public:
    QString Read(const QString& section, const QString& key, const QString& defaultValue) const override;
    void Write(const QString& section, const QString& key, const QString& value) override;
    bool Has(const QString& section, const QString& key) const;

    QMap<QString, QString> values; ///< "section/key" -> value
    QStringList writes;            ///< "section/key=value"
};

/// Replays a fixed list of values in [0, 1), cycling; Seed is recorded.
class SequenceRandom final : public platform::RandomSource {
public:
    explicit SequenceRandom(std::vector<double> values = {0.0}) : values_(std::move(values)) { }
    double Next() override;
    void Seed(uint32_t seed) override { seeds.push_back(seed); }
    std::vector<uint32_t> seeds;
    int draws = 0;

private:
    std::vector<double> values_;
    size_t next_ = 0;
};

/// Answers message boxes from a queue (default: the request's default button) and records them.
class MessageBoxes final : public platform::MessageBoxes {
public:
    platform::MsgAnswer Show(QWidget* owner, const platform::MessageRequest& request) override;
    std::deque<platform::MsgAnswer> answers;
    std::vector<platform::MessageRequest> shown;
    /// Called while the "box" is up, before it answers (e.g. to look at the window behind it).
    std::function<void(const platform::MessageRequest&)> onShow;
};

/// Answers file dialogs from a queue of paths (nullopt = cancel; empty queue = cancel) and records them.
class FileDialogs final : public platform::FileDialogs {
public:
    std::optional<QString> Show(QWidget* owner, const platform::FileDialogRequest& request) override;
    std::deque<std::optional<QString>> answers;
    std::vector<platform::FileDialogRequest> shown;
};

/// A display of a chosen depth at 96 DPI (15 twips per pixel).
class Display final : public platform::Display {
public:
    int ColorDepth(const QWidget*) const override { return depth; }
    double TwipsPerPixelX() const override { return twipsPerPixel; }
    double TwipsPerPixelY() const override { return twipsPerPixel; }
    int depth = 32;
    double twipsPerPixel = 15.0;
};

/// Records help requests; throws when failWith is set.
class HelpViewer final : public platform::HelpViewer {
public:
    struct Request {
        QWidget* owner;
        QString file;
        platform::HelpCommand command;
        int number;
    };
    void Show(QWidget* owner, const QString& helpFile, platform::HelpCommand command, int number) override;
    std::vector<Request> requests;
    QString failWith;
};

/// Records opened addresses; when result is false it reports the failure at once.
class DesktopShell final : public platform::DesktopShell {
public:
    void Open(const QString& address, std::function<void()> failed) override
    {
        opened << address;
        if (!result && failed)
            failed();
    }
    QStringList opened;
    bool result = true;
};

/// All doubles in one place, with the real Qt mouse and file system (tests use temporary folders).
struct TestServices {
    TestServices();
    platform::Services Services();

    SettingsStore settings;
    SequenceRandom random;
    MessageBoxes messages;
    FileDialogs fileDialogs;
    Display display;
    HelpViewer help;
    DesktopShell shell;
    platform::QtFileSystem files;
    platform::QtMouseAndWindows mouse;
    platform::SequencerFactory* sequencers = nullptr;
    /// The real fast path, as the program has it: it gives no putter off X11, so offscreen tests
    /// go through Qt, and a test in a real X window draws the way the game does. A test may hand
    /// the board another (NoFastImagePut: everything through Qt).
    platform::XcbImagePut xcbPut;
    platform::FastImagePut* fastPut = &xcbPut;
};

} // namespace fakes
