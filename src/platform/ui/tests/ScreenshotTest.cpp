#include "support/ui/SampleForm.h"

#include "platform/ui/UiTesting.h"

#include <QDir>
#include <QPixmap>

TEST(Screenshot, TheSampleFormCanBeLookedAt)
{
    SampleForm f;
    uitest::showActive(f);
    f.txtfields[0]->SetFocus();
    QCoreApplication::processEvents();
    const QString folder = QStringLiteral(REPORTES_BINARY_DIR) + "/screenshots";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QPixmap shot = f.grab();
    EXPECT_EQ(shot.size(), QSize(500, 360));
    const QString path = folder + "/ui-sample-form.png";
    ASSERT_TRUE(shot.save(path));
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    f.Unload();
}
