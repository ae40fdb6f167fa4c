#pragma once

// ADO's numbers, as the program writes them.
namespace ado {

enum ObjectStateEnum : long {
    adStateClosed = 0,
    adStateOpen = 1,
    adStateConnecting = 2,
    adStateExecuting = 4,
    adStateFetching = 8,
};

enum CursorTypeEnum : long {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3,
};

enum LockTypeEnum : long {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4,
};

enum CursorLocationEnum : long {
    adUseNone = 1,
    adUseServer = 2,
    adUseClient = 3,
};

enum CommandTypeEnum : long {
    adCmdUnspecified = -1,
    adCmdText = 1,
    adCmdTable = 2,
    adCmdStoredProc = 4,
    adCmdUnknown = 8,
    adCmdFile = 256,
    adCmdTableDirect = 512,
};

enum ExecuteOptionEnum : long {
    adOptionUnspecified = -1,
    adAsyncExecute = 0x10,
    adAsyncFetch = 0x20,
    adAsyncFetchNonBlocking = 0x40,
    adExecuteNoRecords = 0x80,
};

enum DataTypeEnum : long {
    adEmpty = 0,
    adTinyInt = 16,
    adSmallInt = 2,
    adInteger = 3,
    adBigInt = 20,
    adUnsignedTinyInt = 17,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDecimal = 14,
    adNumeric = 131,
    adBoolean = 11,
    adVariant = 12,
    adGUID = 72,
    adDate = 7,
    adDBDate = 133,
    adDBTime = 134,
    adDBTimeStamp = 135,
    adBSTR = 8,
    adChar = 129,
    adVarChar = 200,
    adLongVarChar = 201,
    adWChar = 130,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adBinary = 128,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

enum SchemaEnum : long {
    adSchemaColumns = 4,
    adSchemaTables = 20,
};

enum IsolationLevelEnum : long {
    adXactUnspecified = -1,
    adXactChaos = 16,
    adXactReadUncommitted = 256,
    adXactBrowse = 256,
    adXactReadCommitted = 4096,
    adXactCursorStability = 4096,
    adXactRepeatableRead = 65536,
    adXactSerializable = 1048576,
    adXactIsolated = 1048576,
};

enum EditModeEnum : long {
    adEditNone = 0,
    adEditInProgress = 1,
    adEditAdd = 2,
    adEditDelete = 4,
};

enum ParameterDirectionEnum : long {
    adParamUnknown = 0,
    adParamInput = 1,
    adParamOutput = 2,
    adParamInputOutput = 3,
    adParamReturnValue = 4,
};

enum AffectEnum : long {
    adAffectCurrent = 1,
};

enum StringFormatEnum : long {
    adClipString = 2,
};

enum GetRowsOptionEnum : long {
    adGetRowsRest = -1,
};

// ADO's own errors (raised, never in the Errors collection).
enum ErrorValueEnum : long {
    adErrInvalidArgument = 3001,
    adErrNoCurrentRecord = 3021,
    adErrIllegalOperation = 3219,
    adErrFeatureNotAvailable = 3251,
    adErrItemNotFound = 3265,
    adErrObjectInCollection = 3367,
    adErrDataConversion = 3421,
    adErrObjectClosed = 3704,
    adErrObjectOpen = 3705,
    adErrProviderNotFound = 3706,
    adErrInvalidConnection = 3709,
};

// The providers' errors, as VB sees them (HRESULTs as signed 32-bit numbers).
namespace hresult {
constexpr long UnspecifiedError = -2147467259;        // 0x80004005
constexpr long ErrorsInCommand = -2147217900;         // 0x80040E14
constexpr long IntegrityViolation = -2147217873;      // 0x80040E2F
constexpr long TableNotFound = -2147217865;           // 0x80040E37
constexpr long Timeout = -2147217871;                 // 0x80040E31
constexpr long DataOverflow = -2147217833;            // 0x80040E57
constexpr long CannotFetchBackwards = -2147217884;    // 0x80040E24
constexpr long RowNotFoundForUpdate = -2147217864;    // 0x80040E38
constexpr long ErrorsOccurred = -2147217887;          // 0x80040E21
constexpr long ParameterMissing = -2147217904;        // 0x80040E10
constexpr long NoTransaction = -2147168242;           // 0x8004D00E
constexpr long AuthenticationFailed = -2147217843;    // 0x80040E4D
constexpr long CannotConvertValue = -2147217913;      // 0x80040E07
// Failures of the storage under the embedded engine, which no reconnection cures.
constexpr long StorageCorrupt = -2147286775;          // 0x80030109 STG_E_DOCFILECORRUPT
constexpr long StorageReadFault = -2147287010;        // 0x8003001E STG_E_READFAULT
constexpr long StorageFull = -2147286928;             // 0x80030070 STG_E_MEDIUMFULL
} // namespace hresult

} // namespace ado
