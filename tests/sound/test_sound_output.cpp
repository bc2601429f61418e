// The FluidSynth devices on a real audio output: a private PulseAudio server with a null sink, so
// no sound card is needed. The output opens for a clip and closes, thread and all, once it is over.
#include "platform/fluidsynth_sequencer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

using Mode = platform::SequencerDevice::Mode;

// The function-local static builds the application on the first call and hands the same one to
// later tests, since Qt allows only one per process. Event processing and QProcess notifications
// rely on it.
QCoreApplication& App()
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does;
    // hence static storage.
    static int argc = 1;
    static char name[] = "test_sound_output";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QString WrongClip(const QString& name)
{
    // With the variable unset this yields a path starting at "/Kelvo Software", as
    // qEnvironmentVariable then returns an empty string.
    return qEnvironmentVariable("TESSORUMBA_PROGRAM_FILES") + "/Kelvo Software/Common Files/MIDI/Wrong/" + name;
}

int Threads()
{
    // Linux lists one directory per thread of this process here, so the main thread alone counts
    // as 1. The sound server is a separate process and never adds to it.
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Lets events run until the condition holds; gives up after a minute of a very slow machine.
template <typename Condition>
bool WaitFor(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    // The condition is evaluated once more after the loop, so it must tolerate being called again
    // after it has held. That also gives a condition met right at the deadline its chance.
    return condition();
}

// Each test gets a fresh server and temporary directory. A test's local devices and engine go out
// of scope before TearDown stops the server they play to.
class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
        ASSERT_FALSE(pulseaudio.isEmpty()) << "pulseaudio must be installed (scripts/deps --tests)";
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath("home"));
        QDir().mkpath(dir.filePath("runtime"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.filePath("home"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        env.insert("PULSE_RUNTIME_PATH", dir.filePath("runtime"));
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::MergedChannels);
        // -n skips the default configuration, so only the two modules named here are loaded. The
        // negative idle time keeps the server alive while no client is connected.
        server.start(pulseaudio,
                     {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no", "-L",
                      "module-null-sink sink_name=tests norewinds=1", "-L",
                      "module-native-protocol-unix auth-anonymous=1 socket=" + dir.filePath("native")});
        ASSERT_TRUE(server.waitForStarted());
        // Also stops waiting if the server dies early; the check after it then fails at once and
        // prints the server's output.
        ASSERT_TRUE(WaitFor(
            [this] { return QFileInfo::exists(dir.filePath("native")) || server.state() != QProcess::Running; }));
        ASSERT_TRUE(QFileInfo::exists(dir.filePath("native"))) << server.readAll().toStdString();
        // Must be set before a test opens an output, because the PulseAudio client library reads
        // it to find its server.
        qputenv("PULSE_SERVER", ("unix:" + dir.filePath("native")).toUtf8());
    }

    void TearDown() override
    {
        qunsetenv("PULSE_SERVER");
        server.terminate();
        server.waitForFinished();
    }

    // Declared before the process so that it is destroyed after it: the directory is removed only
    // once the server is gone.
    QTemporaryDir dir;
    QProcess server;
};

TEST_F(SoundOutputTest, TheOutputRunsForAClipAndItsTailAndThenCloses)
{
    platform::FluidSynthSequencerFactory factory({platform::FluidSynthEngine::DefaultSoundFonts(), {"pulseaudio"}});
    const std::shared_ptr<platform::FluidSynthEngine> engine = factory.Engine();
    auto device = factory.Create();
    int ended = 0;
    QObject::connect(device.get(), &platform::SequencerDevice::PlaybackEnded, [&] { ++ended; });
    device->SetDeviceType("Sequencer");
    device->SetFileName(WrongClip("buzz.mid"));
    device->Open();
    ASSERT_EQ(device->GetMode(), Mode::Stopped);
    EXPECT_EQ(engine->AudioDriver(), "pulseaudio");

    // Opening tried the output; with nothing to play it closes again, and its threads go.
    EXPECT_TRUE(WaitFor([&] { return !engine->OutputRunning(); }));
    // Taken only after the output has closed; otherwise its threads would be part of the baseline.
    const int idleThreads = Threads();

    long blocks = 0;
    engine->SetBlockTap([&blocks](int, float) { ++blocks; });
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        device->Play();
        ASSERT_EQ(device->GetMode(), Mode::Playing);
        EXPECT_TRUE(engine->OutputRunning());
        // Opening the device counted as start 1, so round 1 expects 2 and round 2 expects 3.
        EXPECT_EQ(engine->OutputStarts(), round + 1);
        EXPECT_GT(Threads(), idleThreads) << "the output renders on a thread of its own";
        // Equality, not "at least": a second end notice for one clip would make this or the next
        // round fail.
        ASSERT_TRUE(WaitFor([&] { return ended == round; }));
        EXPECT_EQ(device->GetMode(), Mode::Stopped);
        // The end notice may come before the output has closed, so closing is waited for
        // separately.
        ASSERT_TRUE(WaitFor([&] { return !engine->OutputRunning(); }));
        EXPECT_EQ(Threads(), idleThreads);
        // Closed means closed: nothing renders any more.
        const long rendered = blocks;
        QCoreApplication::processEvents();
        QThread::msleep(50);
        EXPECT_EQ(blocks, rendered);
    }
    // The tap refers to the local counter, which is destroyed before the engine pointer, so it is
    // removed first.
    engine->SetBlockTap({});
}

// The properties of the server's playback streams (sink inputs), as `pactl list sink-inputs` prints them.
QList<QMap<QString, QString>> SinkInputs(const QString& server)
{
    QProcess pactl;
    pactl.start(QStandardPaths::findExecutable("pactl"), {"--server", server, "list", "sink-inputs"});
    // A failed pactl gives an empty list, which a polling caller treats as "no stream yet" and
    // tries again.
    if (!pactl.waitForFinished() || pactl.exitCode() != 0)
        return {};
    QList<QMap<QString, QString>> inputs;
    // An indented line such as `media.role = "game"` yields the key media.role and the value game;
    // unindented headers and lines without a quoted value do not match.
    static const QRegularExpression property(R"re(^\s+([a-z0-9_.]+) = "(.*)"$)re");
    for (const QString& line : QString::fromUtf8(pactl.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("Sink Input #"))
            inputs.append(QMap<QString, QString>());
        const QRegularExpressionMatch m = property.match(line);
        if (m.hasMatch() && !inputs.isEmpty())
            inputs.last().insert(m.captured(1), m.captured(2));
    }
    return inputs;
}

// A desktop's mixer lists the stream by its application name and icon and files its volume by role.
TEST_F(SoundOutputTest, TheMixerListsTheGameByItsNameIconAndRole)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("pactl").isEmpty()) << "pactl must be installed (pulseaudio-utils)";
    platform::FluidSynthSequencerFactory factory(nullptr);
    ASSERT_EQ(factory.Engine()->Start(), true);
    ASSERT_EQ(factory.Engine()->AudioDriver(), "pulseaudio");
    auto device = factory.Create();
    device->SetDeviceType("Sequencer");
    device->SetFileName(WrongClip("buzz.mid"));
    device->Open();
    device->Play();
    ASSERT_EQ(device->GetMode(), Mode::Playing);
    const QString server = "unix:" + dir.filePath("native");
    QList<QMap<QString, QString>> inputs;
    // Each poll runs pactl anew, and the list kept is that of WaitFor's final evaluation, so the
    // stream must still exist then.
    ASSERT_TRUE(WaitFor([&] { return !(inputs = SinkInputs(server)).isEmpty(); }));
    // The server is private to this test, so no other program's stream can appear.
    ASSERT_EQ(inputs.size(), 1);
    const QMap<QString, QString>& stream = inputs.first();
    EXPECT_EQ(stream.value("application.name").toStdString(), "TessoRumba");
    EXPECT_EQ(stream.value("application.icon_name").toStdString(), "tessorumba");
    EXPECT_EQ(stream.value("application.id").toStdString(), "org.example.TessoRumba");
    EXPECT_EQ(stream.value("media.role").toStdString(), "game");
    device->Stop();
    device->Close();
}

} // namespace
