// What the window program loads to show its window: no image plugin (the
// toolkit would load every one installed to guess a picture's format), and
// still its own icon, with the pixels the Windows icon has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <string>
#include <vector>

#include "qt/program.h"
#include "qt/t_application.h"
#include "qt/t_form1.h"

namespace stelvaro {
namespace {

// The shared objects mapped into this process whose path holds `folder`.
std::vector<std::string> MappedFrom(const QString& folder) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {"(cannot read /proc/self/maps)"};
  std::vector<std::string> found;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.contains(folder.toUtf8())) found.push_back(line.toStdString());
  }
  return found;
}

TEST(StartUp, TheWindowShowsWithoutImagePluginsAndWithItsIcon) {
  std::string name = "Stelvaro";
  char* argv[] = {name.data(), nullptr};
  int argc = 1;
  std::vector<std::string> imagePlugins, iconEngines;
  QList<QSize> iconSizes;
  QImage icon32, windows;
  const int exitCode = RunProgram(argc, argv, [&](TApplication& application) {
    QTimer::singleShot(0, &application, [&] {
      QApplication::processEvents();  // shown and painted
      imagePlugins = MappedFrom(QStringLiteral("/imageformats/"));
      iconEngines = MappedFrom(QStringLiteral("/iconengines/"));
      const QIcon icon = application.MainForm()->windowIcon();
      iconSizes = icon.availableSizes();
      icon32 = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      // The design is one 32 x 32 picture: the Windows icon holds it as it
      // is. (Read only now, with the image plugin for it.)
      windows = QImage(QStringLiteral(STELVARO_RESOURCES_DIR "/icons/stelvaro.ico"))
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
      application.MainForm()->close();
    });
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(imagePlugins.empty()) << imagePlugins.front();
  EXPECT_TRUE(iconEngines.empty()) << iconEngines.front();

  EXPECT_EQ(iconSizes, (QList<QSize>{{32, 32}, {48, 48}, {128, 128}}));
  ASSERT_FALSE(windows.isNull());
  EXPECT_EQ(icon32, windows);
}

}  // namespace
}  // namespace stelvaro
