/*
 * Holds the frame builder's data as a fixed 4 by 4 array of FrameProps plus a frame count per
 * group, and turns it into frameset markup. beginLayout fixes the group count and default sizes,
 * addFrame and removeFrame change one group's count and reshare its length, and fields copies the
 * used groups and frames out for generateFrameset. Each frame stores a width and a height, and
 * rowsFirst decides which is the group's shared size and which is the frame's own.
 */
#include "wizards/FrameLayout.h"

#include "platform/NumberText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The whole part of 100 / count, as a percentage.
QString share(int count) { return QString::number(100 / std::max(count, 1)) + QLatin1Char('%'); }

// Builds one frame tag, for example <frame src="a.htm" name="Col1Row1" frameborder="0"
// scrolling="no" noresize="noresize">. The name is left out when empty, and noresize is added only
// when resize is off.
QString frameLine(const FrameProps& f)
{
    QString line = QStringLiteral("<frame src=\"") + f.source + QLatin1Char('"');
    if (!f.name.isEmpty())
        line += QStringLiteral(" name=\"") + f.name + QLatin1Char('"');
    line += QStringLiteral(" frameborder=\"") + (f.border ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('"');
    line += f.scrolling ? QStringLiteral(" scrolling=\"yes\"") : QStringLiteral(" scrolling=\"no\"");
    if (!f.resize)
        line += QStringLiteral(" noresize=\"noresize\"");
    return line + QLatin1Char('>');
}

} // namespace

QString generateFrameset(const FrameFields& fields)
{
    // Columns first: the outer frameset divides columns by width, each
    // column's own frameset divides it by height; rows first the other way.
    const QString across = fields.rowsFirst ? QStringLiteral("rows") : QStringLiteral("cols");
    const QString along = fields.rowsFirst ? QStringLiteral("cols") : QStringLiteral("rows");
    auto acrossSize = [&](const FrameProps& f) { return fields.rowsFirst ? f.height : f.width; };
    auto alongSize = [&](const FrameProps& f) { return fields.rowsFirst ? f.width : f.height; };

    // An outer frameset appears only for two or more groups, and an inner one only for a group of
    // two or more frames, so one group of one frame yields just its frame line. For example, two
    // columns with two frames in the first give <frameset cols="50%,50%">, then <frameset
    // rows="50%,50%"> around the first column's two frames, then the second column's single frame
    // line.
    const bool outer = fields.groups.size() > 1;
    QString out;
    if (outer) {
        QStringList sizes;
        for (const QList<FrameProps>& group : fields.groups)
            sizes << (group.isEmpty() ? QString() : acrossSize(group.first()));
        out += QStringLiteral("<frameset %1=\"%2\">").arg(across, sizes.join(QLatin1Char(','))) + CrLf;
    }
    for (const QList<FrameProps>& group : fields.groups) {
        const bool inner = group.size() > 1;
        if (inner) {
            QStringList sizes;
            for (const FrameProps& f : group)
                sizes << alongSize(f);
            out += QStringLiteral("<frameset %1=\"%2\">").arg(along, sizes.join(QLatin1Char(','))) + CrLf;
        }
        for (const FrameProps& f : group)
            out += frameLine(f) + CrLf;
        if (inner)
            out += QStringLiteral("</frameset>") + CrLf;
    }
    if (outer)
        out += QStringLiteral("</frameset>");
    return out;
}

// Each of the 16 slots gets a default name with the group number first, such as Col2Row3 with
// columns first or Row2Col3 with rows first.
FrameLayout::FrameLayout(bool rowsFirst) : m_rowsFirst(rowsFirst)
{
    for (int g = 0; g < MaxGroups; ++g)
        for (int p = 0; p < MaxFrames; ++p)
            frame(p, g).name = rowsFirst ? QStringLiteral("Row%1Col%2").arg(g + 1).arg(p + 1)
                                         : QStringLiteral("Col%1Row%2").arg(g + 1).arg(p + 1);
}

// Out-of-range indexes are clamped to the nearest slot rather than rejected; for example, idx(7,
// 1) is 1*4+3 = 7.
int FrameLayout::idx(int pos, int group)
{
    return std::clamp(group, 0, MaxGroups - 1) * MaxFrames + std::clamp(pos, 0, MaxFrames - 1);
}

std::optional<int> FrameLayout::readCount(const QString& text)
{
    // The negated range test also rejects a value that compares false both ways, such as NaN. A
    // count like 2.7 passes and floors to 2.
    const double count = numbertext::leadingNumber(text);
    if (!(count >= 1 && count <= MaxGroups))
        return std::nullopt;
    return int(std::floor(count));
}

void FrameLayout::beginLayout(int groups)
{
    groups = std::clamp(groups, 1, MaxGroups);
    // fields later emits groups 0 to m_lastGroup.
    m_lastGroup = groups - 1;
    for (int g = 0; g < groups; ++g) {
        setGroupSize(g, share(groups));
        for (int p = 0; p < MaxFrames; ++p)
            setFrameSize(p, g, QStringLiteral("100%"));
    }
}

int FrameLayout::frameCount(int group) const { return m_counts[std::clamp(group, 0, MaxGroups - 1)]; }

bool FrameLayout::addFrame(int group)
{
    if (group < 0 || group >= MaxGroups || m_counts[group] >= MaxFrames)
        return false;
    ++m_counts[group];
    // Reshares over the new count, replacing any sizes typed along the group; going to 3 frames
    // sets each to "33%".
    shareAlong(group);
    return true;
}

bool FrameLayout::removeFrame(int group)
{
    if (group < 0 || group >= MaxGroups || m_counts[group] < 2)
        return false;
    --m_counts[group];
    shareAlong(group);
    return true;
}

void FrameLayout::shareAlong(int group)
{
    // Only the frames in use are reset; slots past the count keep their old size.
    for (int p = 0; p < m_counts[group]; ++p)
        setFrameSize(p, group, share(m_counts[group]));
}

void FrameLayout::setGroupSize(int group, const QString& size)
{
    // Written into all MaxFrames slots, hidden ones included.
    for (int p = 0; p < MaxFrames; ++p)
        (m_rowsFirst ? frame(p, group).height : frame(p, group).width) = size;
}

QString FrameLayout::groupSize(int pos, int group) const
{
    return m_rowsFirst ? frame(pos, group).height : frame(pos, group).width;
}

void FrameLayout::setFrameSize(int pos, int group, const QString& size)
{
    (m_rowsFirst ? frame(pos, group).width : frame(pos, group).height) = size;
}

QString FrameLayout::frameSize(int pos, int group) const
{
    return m_rowsFirst ? frame(pos, group).width : frame(pos, group).height;
}

FrameFields FrameLayout::fields() const
{
    FrameFields f;
    f.rowsFirst = m_rowsFirst;
    // Before beginLayout, m_lastGroup is 0, so one group is emitted.
    for (int g = 0; g <= m_lastGroup; ++g) {
        QList<FrameProps> group;
        for (int p = 0; p < m_counts[g]; ++p)
            group << frame(p, g);
        f.groups << group;
    }
    return f;
}
