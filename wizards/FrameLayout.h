#pragma once
// The frame builder's layout: up to four groups of up to four frames each,
// where a group is a column (columns first) or a row (rows first), every
// frame with its name, source, size, scrolling, border and resizing. The
// editors are thin windows over this; generateFrameset turns it into markup.
#include <QList>
#include <QString>
#include <array>
#include <optional>

struct FrameProps {
    QString name;
    QString source;
    QString width;
    QString height;
    bool scrolling = false;
    bool border = false;
    bool resize = false;
};

struct FrameFields {
    bool rowsFirst = false;
    // groups[g][p]: frame p of group g; every group has 1 to 4 frames.
    QList<QList<FrameProps>> groups;
};

// The frameset markup, CR LF line ends, no line end after a closing outer
// frameset (a single group's lines all end with CR LF).
QString generateFrameset(const FrameFields& fields);

class FrameLayout {
public:
    static constexpr int MaxGroups = 4;
    static constexpr int MaxFrames = 4;

    explicit FrameLayout(bool rowsFirst);

    // The number of groups a typed count asks for: its leading number, 1 to
    // 4; a fraction counts by its whole part, so the groups shown and the
    // groups written always agree. nullopt when out of range.
    static std::optional<int> readCount(const QString& text);

    // Step 2 begins with `groups` groups: each frame's share across the
    // groups ("50%") and the full length along its group ("100%").
    void beginLayout(int groups);

    bool rowsFirst() const { return m_rowsFirst; }
    int LastGroup() const { return m_lastGroup; }
    int frameCount(int group) const;

    // One frame more or less at the end of the group; the group's frames
    // then share its length equally again. False (nothing changed) at 4
    // frames or at 1 frame.
    bool addFrame(int group);
    bool removeFrame(int group);

    FrameProps& frame(int pos, int group) { return m_frames[idx(pos, group)]; }
    const FrameProps& frame(int pos, int group) const { return m_frames[idx(pos, group)]; }

    // The size across the groups (width columns first, height rows first)
    // is one value per group: it is written into every position, so a frame
    // added later shows and keeps the group's value.
    void setGroupSize(int group, const QString& size);
    QString groupSize(int pos, int group) const;
    // The size along the group, one frame's own.
    void setFrameSize(int pos, int group, const QString& size);
    QString frameSize(int pos, int group) const;

    FrameFields fields() const;

private:
    static int idx(int pos, int group);
    void shareAlong(int group);

    bool m_rowsFirst;
    int m_lastGroup = 0;
    std::array<int, MaxGroups> m_counts{1, 1, 1, 1};
    std::array<FrameProps, MaxGroups * MaxFrames> m_frames;
};
