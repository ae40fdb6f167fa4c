#include "sending/cDirList.h"

#include "platform/vb/VbError.h"

namespace sending {

namespace {
constexpr long kKeyInUse = 457;
const QString kSource = QStringLiteral("cDirList");
} // namespace

void cDirList::Add(qint32 lAttrib, const QDateTime& dtCreationTime, const QDateTime& dtLastAccessTime,
                   const QDateTime& dtLastWriteTime, qint32 lFileSize, const QString& sFilename)
{
    const QString key = keyOf(sFilename);
    if (keys_.contains(key))
        throw vb::VbError(kKeyInUse, QStringLiteral("Esta clave ya está asociada con un elemento de esta colección"), kSource);
    auto item = std::make_unique<cDirItem>();
    item->ReadOnly = lAttrib & kReadOnly;
    item->Hidden = lAttrib & kHidden;
    item->System = lAttrib & kSystem;
    item->Directory = lAttrib & kDirectory;
    item->Archive = lAttrib & kArchive;
    item->Normal = lAttrib & kNormal;
    item->Temporary = lAttrib & kTemporary;
    item->Compressed = lAttrib & kCompressed;
    item->Offline = lAttrib & kOffline;
    item->CreationTime = dtCreationTime;
    item->LastAccessTime = dtLastAccessTime;
    item->LastWriteTime = dtLastWriteTime;
    item->FileSize = lFileSize;
    item->Filename = sFilename;
    keys_.insert(key, item.get());
    items_.push_back(std::move(item));
}

void cDirList::Clear()
{
    keys_.clear();
    items_.clear();
}

const cDirItem& cDirList::Item(int position) const
{
    if (position < 1 || position > Count())
        vb::Raise(vb::err::SubscriptOutOfRange, kSource);
    return *items_[static_cast<size_t>(position - 1)];
}

const cDirItem& cDirList::Item(const QString& key) const
{
    const cDirItem* item = Find(key);
    if (!item)
        vb::Raise(vb::err::InvalidProcedureCall, kSource);
    return *item;
}

cDirItem& cDirList::Item(int position) { return const_cast<cDirItem&>(std::as_const(*this).Item(position)); }

cDirItem& cDirList::Item(const QString& key) { return const_cast<cDirItem&>(std::as_const(*this).Item(key)); }

const cDirItem* cDirList::Find(const QString& key) const { return keys_.value(keyOf(key), nullptr); }

} // namespace sending
