// Draws the banner shown at the top right of the main window (Image1) and
// writes it as a baseline JPEG of exactly 16384 bytes with JFIF, Adobe, ICC,
// Photoshop and comment segments.
//
//   make_banner [OUTPUT]        (default: resources/banner.jpg)
//   make_banner --scale N PNG   the same picture at N times the pixels, for
//                               the page on dense screens
//
// Everything is deterministic: the grain comes from a fixed-seed mt19937 whose
// raw output the C++ standard pins down (the <random> distributions are not),
// the fonts are loaded from fixed files when they are there, and libjpeg's
// integer DCT is used. Re-running on the same system gives the same bytes.
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kWidth = 309;
constexpr int kHeight = 76;
constexpr int kSupersample = 4;  // the scene is drawn large and scaled down, for soft edges
constexpr std::size_t kFileSize = 16384;
constexpr char kComment[] = "Stelvaro banner";

using Bytes = std::vector<std::uint8_t>;

// ---------------------------------------------------------------------------
// Picture

QColor Grey(int v, int alpha = 255) { return QColor(v, v, v, alpha); }

// Cylinder lit from above: light band a third of the way down, dark underside.
QLinearGradient Cylinder(double top, double bottom, QColor dark, QColor light) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, dark.darker(130));
  g.setColorAt(0.28, light);
  g.setColorAt(0.45, light.darker(115));
  g.setColorAt(0.75, dark);
  g.setColorAt(1.0, dark.darker(220));
  return g;
}

void DrawBackdrop(QPainter& p) {
  // Wall: dark blue-grey, fading to near black towards the floor.
  QLinearGradient wall(0, 0, 0, 55);
  wall.setColorAt(0.0, QColor(24, 27, 33));
  wall.setColorAt(0.6, QColor(30, 33, 39));
  wall.setColorAt(1.0, QColor(14, 15, 18));
  p.fillRect(QRectF(0, 0, kWidth, 55), wall);

  // Concrete mottling: a coarse random grid, smoothly enlarged, laid on thinly.
  std::mt19937 rng(7u);
  QImage blotches(44, 12, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < blotches.height(); ++y)
    for (int x = 0; x < blotches.width(); ++x) {
      const int v = (rng() & 1) ? 255 : 0;  // lighter or darker patch
      const int a = static_cast<int>(rng() % 28);
      blotches.setPixel(x, y, qPremultiply(qRgba(v, v, v, a)));
    }
  p.drawImage(QRectF(0, 0, kWidth, 55),
              blotches.scaled(kWidth * 2, 110, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

  // Wall panels: faint seams so the wall reads as a surface, not a void.
  for (double x = 21; x < kWidth; x += 46) {
    p.fillRect(QRectF(x, 0, 0.6, 55), Grey(0, 70));
    p.fillRect(QRectF(x + 0.6, 0, 0.4, 55), Grey(255, 10));
  }
  p.fillRect(QRectF(0, 50.5, kWidth, 4.5), QColor(10, 11, 13));  // skirting
  p.fillRect(QRectF(0, 50.5, kWidth, 0.5), Grey(255, 18));

  // Rubber floor, lighter in the middle where the lamp falls.
  QLinearGradient floor(0, 55, 0, kHeight);
  floor.setColorAt(0.0, QColor(22, 23, 26));
  floor.setColorAt(0.35, QColor(36, 37, 41));
  floor.setColorAt(1.0, QColor(12, 12, 14));
  p.fillRect(QRectF(0, 55, kWidth, kHeight - 55), floor);
  p.setPen(QPen(Grey(0, 90), 0.5));
  for (int i = -8; i <= 8; ++i) {  // tile seams running towards the vanishing point
    const double x0 = 154.5 + i * 22;
    p.drawLine(QPointF(x0, 55), QPointF(154.5 + i * 60, kHeight));
  }
  p.drawLine(QPointF(0, 64), QPointF(kWidth, 64));
  p.setPen(Qt::NoPen);

  // Overhead lamps: warm pool on the left over the barbell, cooler one on the right.
  QRadialGradient warm(QPointF(95, -6), 120);
  warm.setColorAt(0.0, QColor(255, 226, 180, 95));
  warm.setColorAt(0.5, QColor(255, 210, 160, 30));
  warm.setColorAt(1.0, QColor(255, 210, 160, 0));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), warm);
  QRadialGradient cool(QPointF(245, -10), 100);
  cool.setColorAt(0.0, QColor(170, 200, 255, 60));
  cool.setColorAt(1.0, QColor(170, 200, 255, 0));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), cool);
}

// One plate seen edge-on, the bar passing through it: a rounded slab lit from
// above, with a bright bevel on the rim and the raised hub showing as a band.
void DrawPlate(QPainter& p, double x0, double x1, double cy, double r, QColor body) {
  const double left = std::min(x0, x1), w = std::abs(x1 - x0);
  const QRectF slab(left, cy - r, w, 2 * r);
  QLinearGradient light(0, cy - r, 0, cy + r);
  light.setColorAt(0.0, body.lighter(190));
  light.setColorAt(0.08, body.lighter(135));
  light.setColorAt(0.4, body);
  light.setColorAt(0.85, body.darker(170));
  light.setColorAt(1.0, body.darker(320));
  p.setBrush(light);
  p.drawRoundedRect(slab, w * 0.45, w * 0.45);
  // Rounded edge across the thickness: darker towards both faces.
  QLinearGradient across(left, 0, left + w, 0);
  across.setColorAt(0.0, Grey(0, 120));
  across.setColorAt(0.4, Grey(255, 30));
  across.setColorAt(1.0, Grey(0, 140));
  p.setBrush(across);
  p.drawRoundedRect(slab, w * 0.45, w * 0.45);
  // Hub band where the plate thickens around the bore.
  p.fillRect(QRectF(left - 0.3, cy - r * 0.32, w + 0.6, r * 0.64), Grey(0, 50));
  p.fillRect(QRectF(left - 0.3, cy - r * 0.32, w + 0.6, 0.35), Grey(255, 45));
  p.setBrush(Qt::NoBrush);
}

struct PlateKind {
  double thickness, radius;
  QColor body;
};

void DrawBarbell(QPainter& p, double cx, double cy) {
  const QColor steelDark(70, 72, 76), steelLight(236, 238, 240);
  const PlateKind plates[] = {
      {6.0, 18.0, QColor(170, 30, 26)},  // 25 kg bumpers
      {5.5, 18.0, QColor(170, 30, 26)},
      {4.5, 13.5, QColor(78, 82, 90)},    // 10 kg iron
      {2.5, 9.0, QColor(175, 178, 184)},  // 2.5 kg chrome
  };
  const double halfShaft = 50;
  for (int side = -1; side <= 1; side += 2) {
    const double inner = cx + side * halfShaft;
    double outer = inner;
    for (const PlateKind& k : plates) outer += side * (k.thickness + 0.4);
    const double end = outer + side * 9;
    // Sleeve sticking out past the last plate, with its end cap.
    p.fillRect(QRectF(std::min(outer, end), cy - 2.2, std::abs(end - outer), 4.4),
               Cylinder(cy - 2.2, cy + 2.2, steelDark, steelLight));
    p.setBrush(Grey(120));
    p.drawEllipse(QPointF(end, cy), 0.7, 2.2);
    double x = inner;
    for (const PlateKind& k : plates) {
      DrawPlate(p, x, x + side * k.thickness, cy, k.radius, k.body);
      x += side * (k.thickness + 0.4);
    }
    // Collar clamping the plates.
    const double c0 = inner, c1 = inner - side * 3.2;
    p.fillRect(QRectF(std::min(c0, c1), cy - 2.9, 3.2, 5.8),
               Cylinder(cy - 2.9, cy + 2.9, QColor(40, 40, 44), QColor(200, 200, 205)));
  }
  // Knurled shaft between the collars.
  const double s0 = cx - halfShaft + 3.2, s1 = cx + halfShaft - 3.2;
  p.fillRect(QRectF(s0, cy - 1.5, s1 - s0, 3.0), Cylinder(cy - 1.5, cy + 1.5, steelDark, steelLight));
  p.setPen(QPen(Grey(0, 60), 0.25));
  for (double x = s0 + 12; x < s1 - 12; x += 0.9) {
    if (std::abs(x - cx) < 4) continue;  // smooth centre section
    p.drawLine(QPointF(x, cy - 1.3), QPointF(x + 0.5, cy + 1.3));
  }
  p.setPen(Qt::NoPen);
}

void DrawBench(QPainter& p, double x0, double x1, double floorY) {
  const QColor frameDark(34, 35, 39), frameLight(165, 170, 178);
  const double padTop = 31, padBottom = 40;
  // Legs and feet: square steel tube.
  for (const double lx : {x0 + 13, x1 - 13}) {
    QLinearGradient leg(lx - 2.2, 0, lx + 2.2, 0);
    leg.setColorAt(0.0, frameDark);
    leg.setColorAt(0.35, frameLight);
    leg.setColorAt(1.0, frameDark.darker(150));
    p.fillRect(QRectF(lx - 2.2, padBottom, 4.4, floorY - padBottom - 2.5), leg);
    p.fillRect(QRectF(lx - 11, floorY - 3.5, 22, 3.5), Cylinder(floorY - 3.5, floorY, frameDark, frameLight));
    p.setBrush(Grey(14));
    p.drawRoundedRect(QRectF(lx - 12.5, floorY - 3.8, 2.8, 3.9), 0.9, 0.9);
    p.drawRoundedRect(QRectF(lx + 9.7, floorY - 3.8, 2.8, 3.9), 0.9, 0.9);
  }
  // Main rail under the pad.
  p.fillRect(QRectF(x0 + 7, padBottom - 0.5, x1 - x0 - 14, 4),
             Cylinder(padBottom - 0.5, padBottom + 3.5, frameDark, frameLight));
  // Upholstered pad: black leather with a soft sheen along the top edge.
  QLinearGradient pad(0, padTop, 0, padBottom);
  pad.setColorAt(0.0, QColor(150, 152, 158));
  pad.setColorAt(0.12, QColor(88, 90, 96));
  pad.setColorAt(0.45, QColor(46, 47, 52));
  pad.setColorAt(1.0, QColor(12, 12, 14));
  p.setBrush(pad);
  p.drawRoundedRect(QRectF(x0, padTop, x1 - x0, padBottom - padTop), 3.8, 3.8);
  p.setPen(QPen(QColor(200, 40, 34, 200), 0.4, Qt::DashLine));  // red stitching
  p.drawLine(QPointF(x0 + 3, padTop + 2.4), QPointF(x1 - 3, padTop + 2.4));
  p.setPen(Qt::NoPen);
  QRadialGradient sheen(QPointF((x0 + x1) / 2 - 15, padTop + 0.5), 45);
  sheen.setColorAt(0.0, QColor(255, 250, 240, 110));
  sheen.setColorAt(1.0, QColor(255, 250, 240, 0));
  p.setBrush(sheen);
  p.drawRoundedRect(QRectF(x0 + 1, padTop, x1 - x0 - 2, 2.2), 1.1, 1.1);
  p.setBrush(Qt::NoBrush);
}

// Hex dumbbell lying on the floor, seen from the side.
void DrawDumbbell(QPainter& p, double cx, double floorY, double headH) {
  const double cy = floorY - headH / 2;
  const double headW = headH * 0.6, handle = headH * 1.1;
  p.fillRect(QRectF(cx - handle / 2 - 1, cy - 1.3, handle + 2, 2.6),
             Cylinder(cy - 1.3, cy + 1.3, QColor(70, 70, 74), QColor(245, 245, 248)));
  for (int side = -1; side <= 1; side += 2) {
    const double hx = cx + side * (handle / 2 + headW / 2);
    // Chrome ring between handle and head.
    const double ringX = hx - side * (headW / 2 + 0.7);
    p.fillRect(QRectF(ringX - 0.7, cy - headH * 0.24, 1.4, headH * 0.48),
               Cylinder(cy - headH * 0.24, cy + headH * 0.24, Grey(70), Grey(250)));
    // Hexagonal rubber head: three facets, the top one catching the lamp.
    QLinearGradient head(0, cy - headH / 2, 0, cy + headH / 2);
    head.setColorAt(0.0, QColor(120, 123, 130));
    head.setColorAt(0.3, QColor(72, 74, 80));
    head.setColorAt(0.31, QColor(48, 49, 54));
    head.setColorAt(0.68, QColor(32, 33, 37));
    head.setColorAt(0.69, QColor(16, 16, 18));
    head.setColorAt(1.0, QColor(6, 6, 7));
    p.setBrush(head);
    p.drawRoundedRect(QRectF(hx - headW / 2, cy - headH / 2, headW, headH), 1.2, 1.2);
    // Chrome end cap with the weight stamped on it, seen as a bright sliver.
    p.fillRect(QRectF(hx + side * headW / 2 - (side > 0 ? 0 : 0.6), cy - headH * 0.18, 0.6, headH * 0.36), Grey(200));
  }
  p.setBrush(Qt::NoBrush);
}

// Draws one object on its own layer, then lays down its contact shadow, a faint
// reflection in the glossy floor and the object itself.
void Stage(QPainter& base, int density, double floorY, double shadowX, double shadowW,
           const std::function<void(QPainter&)>& draw) {
  QImage layer(kWidth * density, kHeight * density, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(density, density);
    p.setPen(Qt::NoPen);
    draw(p);
  }
  base.save();
  base.resetTransform();
  QRadialGradient shadow(QPointF(0, 0), 1.0);
  shadow.setColorAt(0.0, Grey(0, 170));
  shadow.setColorAt(1.0, Grey(0, 0));
  base.scale(density, density);
  base.translate(shadowX, floorY);
  base.scale(shadowW / 2, 2.6);
  base.fillRect(QRectF(-1, -1, 2, 2), shadow);
  base.restore();

  QImage reflection = layer.mirrored(false, true);
  {
    QPainter m(&reflection);
    QLinearGradient fade(0, 0, 0, reflection.height());
    const double mirror = 1.0 - floorY / kHeight;  // where the floor line lands after flipping
    fade.setColorAt(0.0, Grey(0, 0));
    fade.setColorAt(std::max(0.0, mirror - 0.01), Grey(0, 0));
    fade.setColorAt(mirror, Grey(0, 70));
    fade.setColorAt(std::min(1.0, mirror + 0.12), Grey(0, 0));
    fade.setColorAt(1.0, Grey(0, 0));
    m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    m.fillRect(reflection.rect(), fade);
  }
  base.save();
  base.resetTransform();
  // The flipped layer's floor line sits at (H - floorY); move it back to floorY.
  base.drawImage(QPointF(0, (2 * floorY - kHeight) * density), reflection);
  base.drawImage(QPointF(0, 0), layer);
  base.restore();
}

// Photographic finish: darker corners and fine monochrome grain.
void Finish(QImage& img) {
  std::mt19937 rng(20240601u);
  const double cx = img.width() / 2.0, cy = img.height() * 0.4;
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / img.height();
      const double vignette = 1.0 - 0.38 * std::min(1.0, dx * dx * 0.9 + dy * dy * 1.2);
      // Sum of four uniform bytes: a rough bell curve centred on 510.
      int sum = 0;
      for (int k = 0; k < 4; ++k) sum += static_cast<int>(rng() & 0xFF);
      const double grain = (sum - 510) / 74.0 * 2.6;
      const QRgb c = line[x];
      auto channel = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * vignette + grain)), 0, 255); };
      line[x] = qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
    }
  }
}

QString LoadFont(const char* path, const char* fallbackFamily) {
  const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
  if (id >= 0) {
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) return families.first();
  }
  std::fprintf(stderr, "make_banner: %s not found, using the system's %s\n", path, fallbackFamily);
  return QString::fromUtf8(fallbackFamily);
}

// Text with a dark drop shadow so it stays legible over the busy picture.
void DrawLabel(QPainter& p, const QFont& font, const QString& text, QPointF baseline, QBrush fill) {
  QPainterPath path;
  path.addText(baseline, font, text);
  p.setPen(Qt::NoPen);
  for (const QPointF offset : {QPointF(0.8, 0.9), QPointF(0.4, 0.5)}) {
    p.setBrush(Grey(0, 120));
    p.drawPath(path.translated(offset));
  }
  p.setBrush(fill);
  p.drawPath(path);
  p.setBrush(Qt::NoBrush);
}

// The banner at `scale` pixels to the design's pixel: 1 for the windows, more
// for the page on dense screens.
QImage RenderBanner(int scale) {
  const int density = kSupersample * scale;
  QImage scene(kWidth * density, kHeight * density, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(density, density);
    p.setPen(Qt::NoPen);
    DrawBackdrop(p);
    Stage(p, density, 57.5, 243, 110, [](QPainter& q) { DrawBench(q, 186, 300, 57.5); });
    Stage(p, density, 61.5, 95, 150, [](QPainter& q) { DrawBarbell(q, 95, 43.5); });
    Stage(p, density, 63.0, 243, 75, [](QPainter& q) {
      DrawDumbbell(q, 227, 63.0, 13);
      DrawDumbbell(q, 261, 63.0, 13);
    });
  }
  QImage img = scene.scaled(kWidth * scale, kHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_RGB32);
  Finish(img);

  // Lettering goes on after the grain so it stays clean; drawn at final size so
  // the rasteriser can fit the small captions to the pixel grid.
  const QString sans = LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans");
  const QString condensed =
      LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-BoldOblique.ttf", "DejaVu Sans");
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(scale, scale);

  QFont slogan(sans);
  slogan.setPixelSize(13);
  slogan.setBold(true);
  slogan.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
  const QString sloganText = QString::fromUtf8("Сила. Форма. Пропорции.");
  const double sloganWidth = QFontMetricsF(slogan).horizontalAdvance(sloganText);
  QLinearGradient silver(0, 3, 0, 15);
  silver.setColorAt(0.0, QColor(255, 255, 255));
  silver.setColorAt(0.55, QColor(214, 220, 228));
  silver.setColorAt(1.0, QColor(150, 158, 170));
  DrawLabel(p, slogan, sloganText, QPointF((kWidth - sloganWidth) / 2, 14), silver);

  QFont brand(sans);
  brand.setPixelSize(10);
  brand.setBold(true);
  DrawLabel(p, brand, QString::fromUtf8("Stelvaro 3.0"), QPointF(5, 73), QColor(236, 238, 242));

  QFont motto(condensed);
  motto.setPixelSize(10);
  motto.setItalic(true);
  motto.setBold(true);
  const QString mottoText = QString::fromUtf8("тренируйся с умом");
  const double mottoWidth = QFontMetricsF(motto).horizontalAdvance(mottoText);
  DrawLabel(p, motto, mottoText, QPointF(kWidth - 5 - mottoWidth, 73), QColor(255, 128, 108));
  return img;
}

// ---------------------------------------------------------------------------
// Metadata segments

void Put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v >> 8));
  b.push_back(static_cast<std::uint8_t>(v));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v >> 16);
  Put16(b, v & 0xFFFF);
}
void PutText(Bytes& b, const char* s) { b.insert(b.end(), s, s + std::strlen(s)); }
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void Align4(Bytes& b) {
  while (b.size() % 4 != 0) b.push_back(0);
}
std::uint32_t S15Fixed16(double v) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 65536.0)));
}

struct Xyz {
  double x, y, z;
};

// The sRGB primaries as seen by the ICC profile connection space: the
// IEC 61966-2-1 RGB-to-XYZ matrix for D65, moved to D50 with the Bradford
// transform, as the ICC asks of matrix/TRC display profiles.
std::array<Xyz, 3> SrgbColorantsD50() {
  const double prim[3][2] = {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}};
  const Xyz d65{0.95047, 1.0, 1.08883}, d50{0.9642, 1.0, 0.8249};
  // Columns: XYZ of each primary at unit luminance, then scaled so R+G+B = white.
  double m[3][3];
  for (int i = 0; i < 3; ++i) {
    const double x = prim[i][0], y = prim[i][1];
    m[0][i] = x / y;
    m[1][i] = 1.0;
    m[2][i] = (1 - x - y) / y;
  }
  auto det3 = [](const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  const double w[3] = {d65.x, d65.y, d65.z};
  double s[3];
  for (int c = 0; c < 3; ++c) {  // Cramer's rule for m * s = w
    double t[3][3];
    std::memcpy(t, m, sizeof t);
    for (int r = 0; r < 3; ++r) t[r][c] = w[r];
    s[c] = det3(t) / det3(m);
  }
  const double bradford[3][3] = {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}};
  const double bradfordInv[3][3] = {
      {0.9869929, -0.1470543, 0.1599627}, {0.4323053, 0.5183603, 0.0492912}, {-0.0085287, 0.0400428, 0.9684867}};
  auto mul = [](const double a[3][3], const double v[3], double out[3]) {
    for (int r = 0; r < 3; ++r) out[r] = a[r][0] * v[0] + a[r][1] * v[1] + a[r][2] * v[2];
  };
  const double src[3] = {d65.x, d65.y, d65.z}, dst[3] = {d50.x, d50.y, d50.z};
  double coneSrc[3], coneDst[3];
  mul(bradford, src, coneSrc);
  mul(bradford, dst, coneDst);
  std::array<Xyz, 3> out{};
  for (int i = 0; i < 3; ++i) {
    const double xyz[3] = {m[0][i] * s[i], m[1][i] * s[i], m[2][i] * s[i]};
    double cone[3], adapted[3];
    mul(bradford, xyz, cone);
    for (int k = 0; k < 3; ++k) cone[k] *= coneDst[k] / coneSrc[k];
    mul(bradfordInv, cone, adapted);
    out[i] = {adapted[0], adapted[1], adapted[2]};
  }
  return out;
}

// A small ICC v2.1 display profile for sRGB: matrix/TRC, one 1024-point tone
// curve shared by the three channels. Built here rather than copied so the
// banner carries a profile we own and the file budget goes to the picture.
Bytes BuildSrgbProfile() {
  Bytes tags;  // tag data, offsets relative to the start of the profile
  struct Entry {
    const char* sig;
    std::uint32_t offset, size;
  };
  std::vector<Entry> table;
  const char* const sigs[] = {"desc", "cprt", "wtpt", "rXYZ", "gXYZ", "bXYZ", "rTRC", "gTRC", "bTRC"};
  const std::size_t dataStart = 128 + 4 + 12 * std::size(sigs);
  auto begin = [&]() { return static_cast<std::uint32_t>(dataStart + tags.size()); };

  const char description[] = "sRGB IEC61966-2.1 (Stelvaro)";
  std::uint32_t at = begin();
  PutText(tags, "desc");
  Put32(tags, 0);
  Put32(tags, sizeof description);  // ASCII count includes the NUL
  tags.insert(tags.end(), description, description + sizeof description);
  Put32(tags, 0);  // Unicode language, count: none
  Put32(tags, 0);
  Put16(tags, 0);  // ScriptCode code, count, and its fixed 67-byte field
  tags.push_back(0);
  tags.insert(tags.end(), 67, 0);
  table.push_back({"desc", at, begin() - at});
  Align4(tags);

  const char copyright[] = "No copyright, use freely";
  at = begin();
  PutText(tags, "text");
  Put32(tags, 0);
  tags.insert(tags.end(), copyright, copyright + sizeof copyright);
  table.push_back({"cprt", at, begin() - at});
  Align4(tags);

  auto putXyz = [&](const char* sig, Xyz v) {
    const std::uint32_t o = begin();
    PutText(tags, "XYZ ");
    Put32(tags, 0);
    Put32(tags, S15Fixed16(v.x));
    Put32(tags, S15Fixed16(v.y));
    Put32(tags, S15Fixed16(v.z));
    table.push_back({sig, o, 20});
  };
  putXyz("wtpt", {0.9642, 1.0, 0.8249});
  const std::array<Xyz, 3> colorants = SrgbColorantsD50();
  putXyz("rXYZ", colorants[0]);
  putXyz("gXYZ", colorants[1]);
  putXyz("bXYZ", colorants[2]);

  constexpr int kPoints = 1024;
  at = begin();
  PutText(tags, "curv");
  Put32(tags, 0);
  Put32(tags, kPoints);
  for (int i = 0; i < kPoints; ++i) {
    const double v = i / double(kPoints - 1);
    const double linear = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    Put16(tags, static_cast<unsigned>(std::lround(linear * 65535.0)));
  }
  for (const char* sig : {"rTRC", "gTRC", "bTRC"}) table.push_back({sig, at, begin() - at});
  Align4(tags);

  Bytes icc;
  Put32(icc, 0);  // size, filled in below
  Put32(icc, 0);  // preferred CMM: none
  Put32(icc, 0x02100000);
  PutText(icc, "mntrRGB XYZ ");
  for (const unsigned v : {2024u, 6u, 1u, 0u, 0u, 0u}) Put16(icc, v);  // fixed date: reproducible
  PutText(icc, "acsp");
  for (int i = 0; i < 7; ++i) Put32(icc, 0);  // platform, flags, maker, model, attributes(8), intent
  Put32(icc, S15Fixed16(0.9642));             // PCS illuminant D50
  Put32(icc, S15Fixed16(1.0));
  Put32(icc, S15Fixed16(0.8249));
  Put32(icc, 0);  // creator
  icc.resize(128, 0);
  Put32(icc, static_cast<std::uint32_t>(table.size()));
  for (const Entry& e : table) {
    PutText(icc, e.sig);
    Put32(icc, e.offset);
    Put32(icc, e.size);
  }
  icc.insert(icc.end(), tags.begin(), tags.end());
  Set32(icc, 0, static_cast<std::uint32_t>(icc.size()));
  return icc;
}

// APP2 payload: the ICC profile as chunk 1 of 1.
Bytes IccSegment(const Bytes& profile) {
  Bytes b;
  b.insert(b.end(), "ICC_PROFILE", "ICC_PROFILE" + 12);  // with its NUL
  b.push_back(1);
  b.push_back(1);
  b.insert(b.end(), profile.begin(), profile.end());
  return b;
}

// APP13 payload: an image-resource block holding ResolutionInfo (96 dpi both
// ways), matching the JFIF density, so editors that read either agree.
Bytes PhotoshopSegment() {
  Bytes b;
  b.insert(b.end(), "Photoshop 3.0", "Photoshop 3.0" + 14);
  PutText(b, "8BIM");
  Put16(b, 0x03ED);  // ResolutionInfo
  Put16(b, 0);       // empty Pascal name, padded to even length
  Put32(b, 16);
  for (int i = 0; i < 2; ++i) {
    Put32(b, 96u << 16);  // 96.0 as 16.16 fixed point
    Put16(b, 1);          // shown as pixels per inch
    Put16(b, 1);          // size shown in inches
  }
  return b;
}

// ---------------------------------------------------------------------------
// Encoding

Bytes Encode(const QImage& rgb, int quality, std::size_t commentPadding) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);  // errors print and exit: fine for a build tool
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&cinfo, &out, &outSize);

  cinfo.image_width = kWidth;
  cinfo.image_height = kHeight;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_colorspace(&cinfo, JCS_YCbCr);
  jpeg_set_quality(&cinfo, quality, TRUE);  // TRUE keeps the tables baseline (<= 255)
  cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 2;
  for (int c = 1; c < 3; ++c) cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
  cinfo.dct_method = JDCT_ISLOW;  // exact integer DCT: same bytes on every machine
  cinfo.optimize_coding = TRUE;   // still baseline Huffman, just smaller
  cinfo.restart_interval = 20;
  // jpeg_set_colorspace chose these; set them explicitly after it.
  cinfo.write_JFIF_header = TRUE;
  cinfo.JFIF_major_version = 1;
  cinfo.JFIF_minor_version = 2;
  cinfo.density_unit = 1;  // dots per inch
  cinfo.X_density = 96;
  cinfo.Y_density = 96;
  cinfo.write_Adobe_marker = TRUE;

  jpeg_start_compress(&cinfo, TRUE);
  const Bytes icc = IccSegment(BuildSrgbProfile());
  jpeg_write_marker(&cinfo, JPEG_APP0 + 2, icc.data(), static_cast<unsigned>(icc.size()));
  const Bytes psd = PhotoshopSegment();
  jpeg_write_marker(&cinfo, JPEG_APP0 + 13, psd.data(), static_cast<unsigned>(psd.size()));
  // The comment carries the padding that brings the file to its exact size;
  // the NULs after the text end it for readers that stop at the first one.
  Bytes comment(kComment, kComment + std::strlen(kComment));
  comment.resize(comment.size() + commentPadding, 0);
  jpeg_write_marker(&cinfo, JPEG_COM, comment.data(), static_cast<unsigned>(comment.size()));

  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  Bytes result(out, out + outSize);
  jpeg_destroy_compress(&cinfo);
  std::free(out);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The page's sharper copy, lossless, for an encoder of the page's format.
  if (argc == 4 && std::strcmp(argv[1], "--scale") == 0) {
    const int scale = std::atoi(argv[2]);
    if (scale < 1 || scale > 4 || !RenderBanner(scale).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
      std::fprintf(stderr, "make_banner: cannot write %s at scale %s\n", argv[3], argv[2]);
      return 1;
    }
    return 0;
  }
  const std::string output = argc > 1 ? argv[1] : "resources/banner.jpg";

  const QImage rgb = RenderBanner(1).convertToFormat(QImage::Format_RGB888);

  // Highest quality whose file, before padding, still fits the budget. Size is
  // not strictly monotonic in quality, so walk down rather than bisect.
  int quality = 100;
  Bytes jpeg;
  for (; quality >= 1; --quality) {
    jpeg = Encode(rgb, quality, 0);
    if (jpeg.size() <= kFileSize) break;
  }
  if (quality < 1) {
    std::fprintf(stderr, "make_banner: the picture does not fit in %zu bytes\n", kFileSize);
    return 1;
  }
  const std::size_t padding = kFileSize - jpeg.size();
  jpeg = Encode(rgb, quality, padding);
  if (jpeg.size() != kFileSize) {
    std::fprintf(stderr, "make_banner: padded file is %zu bytes, expected %zu\n", jpeg.size(), kFileSize);
    return 1;
  }
  std::FILE* f = std::fopen(output.c_str(), "wb");
  if (!f || std::fwrite(jpeg.data(), 1, jpeg.size(), f) != jpeg.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "make_banner: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("%s: %zu bytes, quality %d, %zu bytes of comment padding\n", output.c_str(), jpeg.size(), quality,
              padding);
  return 0;
}
