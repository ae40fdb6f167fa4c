// VB's conversions and Format over texts from outside (boxes, files, the database).
#include "FuzzSupport.h"

#include "platform/vb/Currency.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"

namespace {

template <class F>
void quietly(F&& f)
{
    try {
        f();
    } catch (const vb::VbError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString all = fuzzsupport::text(data, size);
    // The text up to a "|" is the value, the rest a Format mask.
    const qsizetype bar = all.indexOf(QLatin1Char('|'));
    const QString value = bar < 0 ? all : all.left(bar);
    const QString mask = bar < 0 ? QString() : all.mid(bar + 1);
    const QVariant v(value);
    quietly([&] { vb::Val(value); });
    quietly([&] { vb::CDbl(v); });
    quietly([&] { vb::CLng(v); });
    quietly([&] { vb::CInt(v); });
    quietly([&] { vb::CByte(v); });
    quietly([&] { vb::CCur(v); });
    quietly([&] { vb::CBool(v); });
    quietly([&] { vb::CDate(v); });
    quietly([&] { vb::IsNumeric(v); });
    quietly([&] { vb::IsDate(v); });
    quietly([&] { vb::Str(QVariant(vb::Val(value))); });
    quietly([&] { vb::Hex(QVariant(vb::Val(value))); });
    quietly([&] { vb::Round(vb::Val(value), int(size % 8)); });
    quietly([&] { vb::Format(v, mask); });
    quietly([&] { vb::Format(QVariant(vb::Val(value)), mask); });
    quietly([&] { vb::Format(vb::CCur(v), mask); });
    quietly([&] { vb::Format(QVariant(vb::CDate(v)), mask); });
    return 0;
}
