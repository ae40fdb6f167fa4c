#pragma once

#include "platform/vb/VbError.h"

#include <QString>

namespace ui {

// Run-time error numbers of forms and controls, as VB and its control libraries raise them.
namespace err {
constexpr long InvalidProcedureCall = 5;
constexpr long SubscriptOutOfRange = 9;
constexpr long TypeMismatch = 13;
constexpr long FileNotFound = 53;
constexpr long PathNotFound = 76;
constexpr long ArrayElementMissing = 340;
constexpr long NotAnArray = 343;
constexpr long AlreadyLoaded = 360;
constexpr long CannotLoadOrUnload = 361;
constexpr long DesignTimeControl = 362;
constexpr long ObjectUnloaded = 364;
constexpr long InvalidPropertyValue = 380;
constexpr long InvalidPropertyIndex = 381;
constexpr long TextReadOnly = 383;
constexpr long AlreadyShown = 400;
constexpr long InvalidPicture = 481;
constexpr long InvalidRow = 30009;
constexpr long InvalidCol = 30010;
constexpr long IndexOutOfBounds = 35600;
constexpr long ElementNotFound = 35601;
constexpr long KeyNotUnique = 35602;
constexpr long InvalidKey = 35603;
} // namespace err

// The Spanish run time's text for one of the numbers above.
QString errorText(long number);

// Throws vb::VbError with the run time's text; `detail` replaces "%1" in texts that name an item.
[[noreturn]] void raiseError(long number, const QString& detail = {});

} // namespace ui
