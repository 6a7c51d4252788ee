/*
 * Picks access keys greedily in list order and marks each with '&'. AssignAccessKeys collects the
 * actions' texts, has WithAccessKeys mark them and writes them back by index.
 */
#include "toolkit/input/MenuKeys.h"

#include <QAction>

#include <set>

namespace {

bool CanBeKey(QChar upper)
{
    const char16_t code = upper.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z');
}

QString EscapeAmpersands(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

} // namespace

QStringList WithAccessKeys(const QStringList& captions)
{
    QStringList marked;
    // Upper-case codes already used on this level: "File", "Find", "Fit" become "&File", "F&ind",
    // "Fi&t".
    std::set<char16_t> taken;
    for (const QString& caption : captions) {
        qsizetype keyAt = -1;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar upper = caption.at(i).toUpper();
            if (CanBeKey(upper) && !taken.contains(upper.unicode())) {
                taken.insert(upper.unicode());
                keyAt = i;
                break;
            }
        }
        if (keyAt < 0) {
            marked.append(EscapeAmpersands(caption));
            continue;
        }
        // Escaping the two halves apart keeps the marker itself single: "R&D" with R taken becomes
        // "R&&&D".
        marked.append(EscapeAmpersands(caption.left(keyAt)) + QLatin1Char('&') +
                      EscapeAmpersands(caption.mid(keyAt)));
    }
    return marked;
}

void AssignAccessKeys(const QList<QAction*>& level)
{
    // The texts must still be bare: a second run would double the first run's marks.
    QStringList captions;
    for (const QAction* item : level)
        captions.append(item->text());
    const QStringList marked = WithAccessKeys(captions);
    for (qsizetype i = 0; i < level.size(); ++i)
        level[i]->setText(marked[i]);
}
