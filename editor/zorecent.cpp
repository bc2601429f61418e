// The recent files list: reading, saving, ordering and the menu captions.
#include "zorecent.h"

#include <QList>
#include <QTextBoundaryFinder>

void ZoRecent::SetMenuCount(int16_t count)
{
    const int n = count < 0 ? 0 : count;
    while (files_.size() > n)
        files_.removeLast();
    while (files_.size() < n)
        files_.append(QString());
}

void ZoRecent::SetMenuForm(RecentMenuForm* form)
{
    menuForm_ = form;
    fHasMenu_ = true;
}

void ZoRecent::SetName(const QString& section)
{
    name_ = section;
    for (int i = 0; i < files_.size(); ++i)
        files_[i] = settings_.Read(name_, keyOf(i), QString());
    UpdateMenu();
}

QString ZoRecent::FileName(int index) const
{
    if (index < 0 || index >= files_.size())
        return QString();
    return files_.at(index);
}

namespace {

/// Where each character (grapheme cluster) of s starts, plus s.size() at the end: an emoji or a
/// letter with its combining marks counts as one character and is never cut apart.
QList<qsizetype> characterStarts(const QString& s)
{
    QList<qsizetype> starts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    for (qsizetype p = 0; p >= 0 && p < s.size(); p = finder.toNextBoundary())
        starts.append(p);
    starts.append(s.size());
    return starts;
}

} // namespace

QString ZoRecent::Abbreviate(const QString& path)
{
    // The search starts at the fourth character (index 3): that skips the root "/" of an absolute
    // path and the "/" of an earlier "../", so each pass drops the first folder name still left.
    QString s = path;
    for (QList<qsizetype> starts = characterStarts(s); starts.size() - 1 > 30; starts = characterStarts(s)) {
        const qsizetype p = s.indexOf(QLatin1Char('/'), starts.at(3));
        if (p >= 0)
            s = QStringLiteral("../") + s.mid(p + 1);
        else
            s = QStringLiteral("..") + s.mid(starts.at(starts.size() - 1 - 25));
    }
    return s;
}

void ZoRecent::AddRecent(const QString& path)
{
    if (!files_.isEmpty()) {
        // Exact comparison: paths differing in case are different files here.
        qsizetype found = files_.indexOf(path);
        if (found < 0)
            found = files_.size() - 1; // the last entry falls off
        for (qsizetype i = found; i > 0; --i)
            files_[i] = files_[i - 1];
        files_[0] = path;
    }
    SaveList();
    UpdateMenu();
}

void ZoRecent::SaveList()
{
    for (int i = 0; i < files_.size(); ++i)
        settings_.Write(name_, keyOf(i), files_.at(i));
}

void ZoRecent::UpdateMenu()
{
    if (!fHasMenu_ || !menuForm_)
        return;
    bool anyShown = false;
    for (int i = 0; i < files_.size(); ++i) {
        if (files_.at(i).isEmpty())
            continue; // left as it is
        // A "&" in a file name would otherwise become an access key and vanish from the caption.
        QString shown = Abbreviate(files_.at(i));
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        menuForm_->SetRecentCaption(i, QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') + shown);
        menuForm_->SetRecentVisible(i, true);
        anyShown = true;
    }
    menuForm_->SetRecentVisible(static_cast<int>(files_.size()), anyShown);
}

QString ZoRecent::keyOf(int index)
{
    return QStringLiteral("Recent%1").arg(index + 1);
}
