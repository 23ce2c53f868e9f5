// The list fill benchmark: how long a click on a category of N messages keeps the window busy,
// from the click to the message list painted, for message files in ascending, descending (as the
// program writes them) and random order. Beside each figure, interleaved in the same run, the
// time to read the same file alone. Figures, never pass or fail.
//   sunveil_listfill [rounds] [sizes...]     (default: 3 rounds, 1000 10000 20000 100000 1000000)
#include "library/kindpanel.h"
#include "library/libraryfiles.h"
#include "library/librarypaths.h"
#include "library/messagelist.h"
#include "platform/prompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Answers every box with its default; the benchmark shows none.
class SilentPrompter final : public Prompter
{
public:
    Answer ask(const Message &message) override { return message.defaultAnswer; }
    std::optional<quint32> chooseColor(quint32) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const QString &, double) override { return std::nullopt; }
};

// Messages of about 25 characters, every one different: a few words and a number.
QStringList makeMessages(int count)
{
    static const char *const words[] = {"Breathe", "slowly", "and", "smile", "today", "I",
                                        "can",     "do",     "it",  "calm",  "focus", "rest",
                                        "Walk",    "more",   "be",  "kind",  "drink", "water"};
    QRandomGenerator random(42);
    QStringList messages;
    messages.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString message;
        for (int w = 0; w < 3; ++w)
            message += QString::fromLatin1(words[random.bounded(18)]) + u' ';
        message += QString::number(random.bounded(1000000000));
        messages.append(message);
    }
    return messages;
}

void writeMessages(const QString &path, const QStringList &messages)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray bytes;
    for (const QString &message : messages)
        bytes += message.toUtf8() + "\r\n";
    file.write(bytes);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    rounds = std::max(rounds, 1);
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.empty())
        sizes = {1000, 10000, 20000, 100000, 1000000};

    QTemporaryDir dir;
    SilentPrompter prompter;
    AppContext context;
    context.documentsFolder = dir.path();
    context.prompter = &prompter;
    const QString category = QStringLiteral("Big");
    const QString path =
        LibraryPaths::messageFile(context.documentsFolder, MessageKind::Emphasis, category);
    // An empty category beside it, clicked in between so that every click reads the file again.
    for (const QString &folder : {category, QStringLiteral("Empty")})
        QDir().mkpath(
            LibraryPaths::categoryFolder(context.documentsFolder, MessageKind::Emphasis, folder));

    KindPanel panel(context, MessageKind::Emphasis);
    panel.Getdir();
    panel.show();
    auto *categories = panel.findChild<QListWidget *>(QStringLiteral("lstDir"));
    auto *messages = panel.findChild<MessageList *>(QStringLiteral("lstName"));

    std::printf("%-10s %-11s %14s %14s %12s\n", "messages", "file order", "click (ms)", "read (ms)",
                "click/read");
    for (const int size : sizes) {
        QStringList texts = makeMessages(size);
        for (const char *order : {"ascending", "descending", "random"}) {
            const QString name = QString::fromLatin1(order);
            if (name == QStringLiteral("random")) {
                std::shuffle(texts.begin(), texts.end(), *QRandomGenerator::global());
            } else {
                std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) {
                    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                });
                if (name == QStringLiteral("descending"))
                    std::reverse(texts.begin(), texts.end());
            }
            writeMessages(path, texts);
            std::vector<double> clicks;
            std::vector<double> reads;
            for (int round = 0; round < rounds; ++round) {
                QElapsedTimer clock;
                clock.start();
                const qsizetype read = LibraryFiles::readExistingLines(path).size();
                reads.push_back(double(clock.nsecsElapsed()) / 1e6);

                categories->setCurrentRow(categories->count() - 1); // Empty
                QCoreApplication::processEvents();
                clock.start();
                categories->setCurrentRow(0); // Big
                messages->viewport()->repaint();
                clicks.push_back(double(clock.nsecsElapsed()) / 1e6);
                if (messages->count() != read)
                    qFatal("the list shows %d of %lld messages", messages->count(), read);
            }
            const double click = median(clicks);
            const double readTime = median(reads);
            std::printf("%-10d %-11s %14.1f %14.1f %12.2f\n", size, order, click, readTime,
                        readTime > 0 ? click / readTime : 0.0);
            std::fflush(stdout);
        }
    }
    return 0;
}
