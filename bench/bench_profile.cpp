// Figures of the profile files: how long one save and one import take for a
// profile of the usual size and for one padded to the largest size that an
// import reads, on the disk that holds the temporary folder.
#include "params/ParameterStore.h"
#include "profile/ProfileFile.h"
#include "tests/support/FakeCommandSender.h"
#include "tests/support/FakeParameterView.h"
#include "tests/support/ScriptedProfileDialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The number of timed runs per figure. It is odd, so the median is one measured run rather than an
// average of two.
constexpr int Runs = 15;

// A store filled with addresses and default settings, with its sender marked not connected. Its
// profile file's error and beep hooks only count, and the scripted dialogs answer with a preset
// path.
struct Console
{
    Console()
    {
        sender.connected = false;
        store.fillAddresses();
        store.LoadDefaultSettings();
    }

    FakeParameterView view;
    FakeCommandSender sender;
    // Members are built in declaration order. View and sender exist before the store takes
    // references to them, and store, view and dialogs exist before the profile does.
    ParameterStore store{view, sender};
    ScriptedProfileDialogs dialogs;
    int errors = 0;
    int beeps = 0;
    // The error hook ignores its text and only counts. The two strings are the messages handed to
    // the profile for its errors.
    ProfileFile profile{store,
                        view,
                        dialogs,
                        [this](const QString &) { ++errors; },
                        {QStringLiteral("data error"), QStringLiteral("wrong type")},
                        [this] { ++beeps; }};
};

// The median of `Runs` runs, in milliseconds.
double medianMs(const std::function<void()> &run)
{
    // Each run is timed alone on the steady clock. With 15 runs the median is times[7], so one
    // slow run from disk caching cannot move it.
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool measure(Console &console, const QString &path, const char *what, double *save, double *import)
{
    // Both dialogs name one path, so each import reads the file the saves just wrote. The counters
    // are never reset, so the check covers every run so far.
    console.dialogs.saveAnswer = path;
    console.dialogs.openAnswer = path;
    *save = medianMs([&] { console.profile.SaveProfile(); });
    *import = medianMs([&] { console.profile.ImportProfile(); });
    if (console.beeps != 0 || console.errors != 0) {
        std::printf("%s: the save beeped %d times, the import showed %d errors\n", what, console.beeps,
                    console.errors);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The temporary folder and both profiles are deleted when dir goes out of scope at the end of
    // main.
    QTemporaryDir dir;
    Console console;

    const QString normal = dir.filePath(QStringLiteral("normal.Tamberlock"));
    double save = 0;
    double import = 0;
    if (!measure(console, normal, "normal profile", &save, &import))
        return 1;
    QFile normalFile(normal);
    std::printf("(a) normal profile (%lld bytes), median of %d: save %.2f ms, import %.2f ms, together %.2f ms "
                "(target: under 50 ms)\n",
                static_cast<long long>(normalFile.size()), Runs, save, import, save + import);

    // Blank lines after the keys bring the file to the size limit.
    const QString large = dir.filePath(QStringLiteral("large.Tamberlock"));
    QFile::copy(normal, large);
    QFile largeFile(large);
    if (!largeFile.open(QIODevice::Append))
        return 1;
    // Appends exactly as many newlines as the limit leaves. A 20,000-byte profile with a 1 MiB
    // limit gets 1,028,576 bytes, ending at the limit.
    largeFile.write(QByteArray(int(Ini_Oper::MaxFileSize - largeFile.size()), '\n'));
    largeFile.close();
    if (!measure(console, large, "1 MiB profile", &save, &import))
        return 1;
    std::printf("(b) profile padded with blank lines to %lld bytes, median of %d: save %.2f ms, import %.2f ms "
                "(target: import under 1000 ms)\n",
                static_cast<long long>(largeFile.size()), Runs, save, import);
    return 0;
}
