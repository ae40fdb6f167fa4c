#pragma once

// What the report runner's tests stand on: a folder of report files made once for the test suite
// (folder_, by the suite's SetUpTestSuite), the runner printing from it to files without asking
// for a printer, a fresh output folder for each test and the runner's log lines.

#include "platform/report/DLL_Print.h"
#include "platform/report/ReportEngine.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace reporttest {

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report::DLL_Print& p = report::gDllPrint();
        p.pPathSistema = folder_->path() + "/";
        p.setDestino(p.DestinoArchivo());
        p.PedirImpresora = false;
        p.FinImpresion(0);
        out_ = std::make_unique<QTemporaryDir>();
        report::setReportLog([this](const QString& l) { log_ << l; });
    }
    void TearDown() override { report::setReportLog({}); }

    inline static QTemporaryDir* folder_ = nullptr;
    std::unique_ptr<QTemporaryDir> out_;
    QStringList log_;
};

} // namespace reporttest
