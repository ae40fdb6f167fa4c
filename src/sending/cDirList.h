#pragma once

#include "sending/cDirItem.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace sending {

// The entries of a directory listing, in the order they were added, keyed by Filename (letter
// case ignored, as VB's Collection keys). The list owns its entries.
class cDirList {
public:
    // Attribute bits of the entries.
    static constexpr qint32 kReadOnly = 0x1;
    static constexpr qint32 kHidden = 0x2;
    static constexpr qint32 kSystem = 0x4;
    static constexpr qint32 kDirectory = 0x10;
    static constexpr qint32 kArchive = 0x20;
    static constexpr qint32 kNormal = 0x80;
    static constexpr qint32 kTemporary = 0x100;
    static constexpr qint32 kCompressed = 0x800;
    static constexpr qint32 kOffline = 0x1000;

    // Makes an entry from the arguments and adds it under its name; a name already present
    // (in any letter case) is error 457, as in a Collection.
    void Add(qint32 lAttrib, const QDateTime& dtCreationTime, const QDateTime& dtLastAccessTime,
             const QDateTime& dtLastWriteTime, qint32 lFileSize, const QString& sFilename);
    void Clear();
    // By position, from 1 (error 9 outside the list), or by name (error 5 when none has it).
    cDirItem& Item(int position);
    cDirItem& Item(const QString& key);
    const cDirItem& Item(int position) const;
    const cDirItem& Item(const QString& key) const;
    // The entry of that name, nullptr when there is none.
    const cDirItem* Find(const QString& key) const;
    int Count() const { return static_cast<int>(items_.size()); }

    // NewEnum: the entries in the order added.
    class const_iterator {
    public:
        explicit const_iterator(std::vector<std::unique_ptr<cDirItem>>::const_iterator it) : it_(it) {}
        const cDirItem& operator*() const { return **it_; }
        const cDirItem* operator->() const { return it_->get(); }
        const_iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return it_ != o.it_; }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }

    private:
        std::vector<std::unique_ptr<cDirItem>>::const_iterator it_;
    };
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

private:
    static QString keyOf(const QString& name) { return name.toCaseFolded(); }
    std::vector<std::unique_ptr<cDirItem>> items_;
    QHash<QString, cDirItem*> keys_;
};

} // namespace sending
