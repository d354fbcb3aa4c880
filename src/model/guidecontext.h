#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class guidetree;
class tstartplanning;

// A guide read from a file for showing: the document (null when it could not be read), the
// reader's warnings and the reason it failed.
struct guideopening {
    std::unique_ptr<tstartplanning> doc;
    QStringList warnings;
    QString error;
};

// The shown guide and everything that lives as long as it: the chain of guides it was opened
// from through guide items (each parent lives exactly as long as its child), and its item
// lists, which hold the structure only while a command walks them (the tree holds it else).
// One per main window; every page, dialog and command of that window is handed it.
class GuideContext
{
public:
    GuideContext();
    ~GuideContext();
    GuideContext(const GuideContext &) = delete;
    GuideContext &operator=(const GuideContext &) = delete;

    tstartplanning *guide() const { return m_current.get(); }

    // Makes `guide` the shown one. When its `parentguide` is the guide shown now, that one is
    // kept as its parent; otherwise the shown guide and its whole parent chain are freed.
    void replace(std::unique_ptr<tstartplanning> guide);
    // Frees the shown guide and shows its parent again; false (nothing changes) without one.
    bool returntoparent();
    bool canreturntoparent() const;
    // Frees everything; guide() is null afterwards.
    void reset();

    // The tree the item lists are rebuilt from (null: none, the lists stay empty).
    void settree(const guidetree *tree) { m_tree = tree; }

    // Empties the shown guide's item lists (the items stay).
    void clearitemlists();
    // Empties the item lists, then rebuilds them from the tree.
    void buildlists();

    // The item lists built for one walk and emptied again however the walk ends.
    class itemlistscope
    {
    public:
        explicit itemlistscope(GuideContext &context);
        ~itemlistscope();
        itemlistscope(const itemlistscope &) = delete;
        itemlistscope &operator=(const itemlistscope &) = delete;

    private:
        GuideContext &m_context;
    };
    // Runs `use` while the item lists hold the tree's structure.
    template <typename Use>
    decltype(auto) withitemlists(Use &&use)
    {
        itemlistscope lists(*this);
        return use();
    }

    // Reads the guide at `path` for showing. A guide that was read gets the name `knownas`
    // when that is given (a guide too new to read stays nameless, as a new guide is).
    static guideopening readguide(const QString &path, const QString &knownas = QString());

    // Writes the shown guide to its full path: its names first made relative when it saves
    // them so, the old text left behind. False with `error` set when that fails; the changed
    // flag is the writer's (cleared only by a complete save).
    bool save(QString *error);
    // The shown guide's bytes as the writer writes them, without saving or changing it; false
    // with `error` when a text cannot be written.
    bool writecopy(QByteArray *bytes, QString *error);

private:
    std::unique_ptr<tstartplanning> m_current;
    // Oldest first; m_parents.back() is m_current->parentguide while a linked guide is shown.
    std::vector<std::unique_ptr<tstartplanning>> m_parents;
    const guidetree *m_tree = nullptr;
};
