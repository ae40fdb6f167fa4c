// The report files of the report folder (our own text format).
#include "FuzzSupport.h"

#include "platform/report/ReportDefinition.h"
#include "platform/vb/VbError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        report::parseReportDefinition(fuzzsupport::text(data, size), QStringLiteral("RP_FUZZ"));
    } catch (const vb::VbError&) {
    }
    return 0;
}
