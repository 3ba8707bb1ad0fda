// Writes every picture of the game into the folder given: the opaque ones
// as their pixels, ready to paint, the others (icons, toolbar) as PNG.
// Usage: zelvine-artgen <folder> [scale]
#include "ArtGenerator.h"
#include "PixelFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

// Returns 2 for bad arguments, 1 when fonts, folder or writing fail, and 0 once every picture is
// written. Files written before a failure stay in the folder.
int main(int argc, char** argv)
{
    // Qt's font classes need the application object, so it must exist before the font check and
    // any drawing.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelvine-artgen <folder> [scale]\n");
        return 2;
    }
    bool ok = true;
    const double scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble(&ok) : 1.0;
    if (!ok || scale < 1 || scale > 8) {
        std::fprintf(stderr, "zelvine-artgen: scale must be 1 to 8\n");
        return 2;
    }
    QString missing;
    // Checked before the folder is created, so a missing font leaves nothing behind.
    if (!artgen::FontsAvailable(&missing)) {
        std::fprintf(stderr, "zelvine-artgen: font \"%s\" is not installed\n", qPrintable(missing));
        return 1;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zelvine-artgen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const auto& [name, image] : artgen::GenerateAll(scale)) {
        const QByteArray pixels = PixelFile::Encode(image);
        const QString suffix = pixels.isEmpty() ? QStringLiteral(".png") : QString::fromLatin1(PixelFile::kSuffix);
        const QString file = dir.filePath(name + suffix);
        // A name may contain a folder, as in "en/311", which has to exist before the file can be
        // opened.
        QDir().mkpath(QFileInfo(file).path());
        if (!pixels.isEmpty()) {
            QFile out(file);
            // QFile buffers its output, so the flush brings out a late error, such as a full disk,
            // while it can still be reported.
            if (!out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size() || !out.flush()) {
                std::fprintf(stderr, "zelvine-artgen: %s: %s\n", qPrintable(name), qPrintable(out.errorString()));
                return 1;
            }
            continue;
        }
        QImageWriter writer(file, "png");
        if (!writer.write(image)) {
            std::fprintf(stderr, "zelvine-artgen: %s: %s\n", qPrintable(name), qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
