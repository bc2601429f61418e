// Renders MIDI clips offline through the game's FluidSynth engine: WAV files and a loudness report.
#include "platform/fluidsynth_sequencer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fluidsynth.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// 16-bit stereo PCM, the format every audio tool reads.
bool WriteWav(const QString& path, const std::vector<float>& left, const std::vector<float>& right, int rate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The length comes from left alone, so right must hold at least as many samples.
    const quint32 frames = quint32(left.size());
    QByteArray out;
    // WAV numbers are little-endian. Writing them byte by byte gives the same file on any host.
    auto u32 = [&out](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](quint16 v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    };
    out.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 4 per
    // frame. With 1000 frames this is 4036, the data size below is 4000 and the file is 4044 bytes
    // long.
    u32(36 + frames * 4);
    // Chunk names are four characters long, so the trailing space belongs to the name.
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(2);
    u32(quint32(rate));
    u32(quint32(rate) * 4);
    u16(4);
    u16(16);
    out.append("data");
    u32(frames * 4);
    for (quint32 i = 0; i < frames; ++i) {
        // Samples alternate left and right. Clamping first keeps the result within 16 bits: 1.0
        // becomes 32767 and -1.0 becomes -32767, while an unclamped 1.2 would give 39320 and wrap
        // to a negative value.
        for (float s : {left[i], right[i]})
            u16(quint16(qint16(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    }
    return file.write(out) == out.size();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: render_midi OUTDIR CLIP.mid...\n");
        return 2;
    }
    const QString outDir = args[0];
    platform::FluidSynthEngine engine({platform::FluidSynthEngine::DefaultSoundFonts(), {}});
    if (!engine.Start()) {
        std::fprintf(stderr, "no soundfont could be loaded\n");
        return 1;
    }
    const int rate = engine.SampleRate();
    std::printf("%-28s %8s %8s %8s %8s\n", "clip", "audible", "rms dBFS", "peak", "clipped");
    for (const QString& path : args.mid(1)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        // One engine serves all clips, but each gets its own player, deleted once its samples have
        // been collected.
        fluid_player_t* player = engine.NewPlayer(file.readAll());
        fluid_player_play(player);
        std::vector<float> left, right;
        // Audio is taken in whole blocks and the limit is tested before each one, so a recording
        // is a multiple of 512 frames and can pass the limit slightly. At 44100 Hz, ten minutes is
        // 26460000 frames and the loop stops at 26460160.
        constexpr int Block = 512;
        float l[Block], r[Block];
        // Ten minutes at most, in case a clip never ends.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && left.size() < size_t(rate) * 600) {
            engine.Render(l, r, Block);
            left.insert(left.end(), l, l + Block);
            right.insert(right.end(), r, r + Block);
        }
        engine.DeletePlayer(player);

        double sum = 0, peak = 0;
        size_t lastAudible = 0, clipped = 0;
        for (size_t i = 0; i < left.size(); ++i) {
            // The louder channel stands for the frame, so a frame that clips on both sides is
            // counted once.
            const double a = std::max(std::fabs(left[i]), std::fabs(right[i]));
            sum += double(left[i]) * left[i] + double(right[i]) * right[i];
            peak = std::max(peak, a);
            if (a > 0.001) // -60 dBFS
                lastAudible = i;
            if (a >= 1.0)
                ++clipped;
        }
        const double audibleSeconds = double(lastAudible) / rate;
        // The divisor counts both channels only up to the last audible frame, so a long silent
        // tail does not lower the figure. The minimum of 1 avoids dividing by zero when nothing
        // was audible.
        const double rms = std::sqrt(sum / std::max<size_t>(1, 2 * lastAudible));
        // The floor of 1e-9 makes a silent clip print -180.0 instead of minus infinity; an rms of
        // 0.1 prints -20.0.
        std::printf("%-28s %7.2fs %8.1f %8.3f %8zu\n", qPrintable(QFileInfo(path).fileName()), audibleSeconds,
                    20 * std::log10(std::max(rms, 1e-9)), peak, clipped);
        // Drops the tail after the last audible frame. Adding 1 turns the index into a length, so
        // even a silent clip keeps one frame, and both channels stay equally long as WriteWav
        // requires.
        left.resize(lastAudible + 1);
        right.resize(lastAudible + 1);
        // Only the last suffix is removed, so a.b.mid becomes a.b.wav.
        WriteWav(outDir + "/" + QFileInfo(path).completeBaseName() + ".wav", left, right, rate);
    }
    return 0;
}
