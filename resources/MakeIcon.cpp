// Writes the program icon to a file at build time, for the platforms that want
// it as a file: an .ico for the Windows resource script, a .png for the Linux
// desktop entry.
#include "resources/Pictures.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv); // image format plugins need it
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-icon FILE.ico|FILE.png\n");
        return 2;
    }
    if (!IconPicture().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
