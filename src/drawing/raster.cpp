#include "drawing/raster.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

// Positions across a span are counted in 1/256 pixel; coverages run from 0 to 256.
constexpr int EINS = 256;

// floor without a call into the maths library; v is clamped near the picture first.
inline int abrunden(double v) {
    const int i = static_cast<int>(v);
    return i - (v < i);
}

inline int aufrunden(double v) {
    return -abrunden(-v);
}

// v clamped to [lo, hi] and counted in 1/256 pixel, rounded down.
inline int64_t fest(double v, double lo, double hi) {
    const double s = std::clamp(v, lo, hi) * EINS;
    const int64_t i = static_cast<int64_t>(s);
    return i - (s < static_cast<double>(i));
}

// Covers the pixel by a/256 of its area.
inline void mischen(QRgb& p, uint32_t a, QRgb farbe) {
    const uint32_t d = p, b = EINS - a;
    const uint32_t rb = (((farbe & 0xff00ffu) * a + (d & 0xff00ffu) * b) >> 8) & 0xff00ffu;
    const uint32_t g = (((farbe & 0x00ff00u) * a + (d & 0x00ff00u) * b) >> 8) & 0x00ff00u;
    p = 0xff000000u | rb | g;
}

// Pixels j0 .. j1 from basis on, `schritt` bytes apart, each covered by its overlap with [v, w]
// (1/256 pixel) times m/256.
inline void decken(uchar* basis, qsizetype schritt, int j0, int j1, int v, int w, uint32_t m,
                   QRgb farbe) {
    uchar* p = basis + j0 * schritt;
    for (int j = j0; j <= j1; ++j, p += schritt) {
        const int ueber = std::min((j + 1) * EINS, w) - std::max(j * EINS, v);
        const auto a = static_cast<uint32_t>(std::clamp(ueber, 0, EINS));
        if (a * m == EINS * EINS)
            *reinterpret_cast<QRgb*>(p) = 0xff000000u | farbe;
        else
            mischen(*reinterpret_cast<QRgb*>(p), a * m >> 8, farbe);
    }
}

// Rows of a large picture lie further apart than the processor's own prefetching reaches: walking
// down them, the pixel a few rows ahead is asked for early. Never dereferenced, so it may lie
// outside the picture.
constexpr int VORAUS = 8;

inline void vorholen(const uchar* bits, qsizetype versatz) {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(bits) +
                                                     static_cast<uintptr_t>(versatz)),
                       1);
}

// A one-pixel pen across a column: the two pixels nearest to the line's centre, split by where
// it passes between their centres (f/256 of the way from j to j + 1), times m/256; only pixels
// lo .. hi - 1 are drawn.
inline void paar(uchar* spalte, qsizetype schritt, int j, uint32_t f, uint32_t m, int lo, int hi,
                 QRgb farbe) {
    if (j >= lo && j + 1 < hi) {
        uchar* p = spalte + j * schritt;
        mischen(*reinterpret_cast<QRgb*>(p), (EINS - f) * m >> 8, farbe);
        mischen(*reinterpret_cast<QRgb*>(p + schritt), f * m >> 8, farbe);
        return;
    }
    if (j + 1 == lo && lo < hi)
        mischen(*reinterpret_cast<QRgb*>(spalte + (j + 1) * schritt), f * m >> 8, farbe);
    if (j == hi - 1 && j >= lo)
        mischen(*reinterpret_cast<QRgb*>(spalte + j * schritt), (EINS - f) * m >> 8, farbe);
}

// The same for a circle's arc, keeping only the pixels j0 .. j1.
inline void paarIn(uchar* spalte, qsizetype schritt, int j, uint32_t f, int j0, int j1,
                   QRgb farbe) {
    if (j >= j0 && j <= j1)
        mischen(*reinterpret_cast<QRgb*>(spalte + j * schritt), EINS - f, farbe);
    if (j + 1 >= j0 && j + 1 <= j1)
        mischen(*reinterpret_cast<QRgb*>(spalte + (j + 1) * schritt), f, farbe);
}

} // namespace

Helfer::Helfer() : faden_([this] { schleife(); }) {}

Helfer::~Helfer() {
    {
        std::lock_guard<std::mutex> sperre(m_);
        ende_ = true;
    }
    cv_.notify_all();
    faden_.join();
}

void Helfer::starten(std::function<void()> auftrag) {
    {
        std::lock_guard<std::mutex> sperre(m_);
        auftrag_ = std::move(auftrag);
        laeuft_ = true;
        fertig_.store(false, std::memory_order_relaxed);
    }
    cv_.notify_all();
}

void Helfer::warten() {
    // Both halves take about as long: a short wait on the spot spares the caller being put to
    // sleep and woken, which on a virtual machine can take longer than the half itself.
    const auto bis = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
    while (fertig_.load(std::memory_order_acquire) == false &&
           std::chrono::steady_clock::now() < bis) {
    }
    std::unique_lock<std::mutex> sperre(m_);
    cv_.wait(sperre, [this] { return !laeuft_; });
}

void Helfer::schleife() {
    std::unique_lock<std::mutex> sperre(m_);
    for (;;) {
        cv_.wait(sperre, [this] { return laeuft_ || ende_; });
        if (!laeuft_) return;
        const std::function<void()> auftrag = std::move(auftrag_);
        sperre.unlock();
        auftrag();
        sperre.lock();
        laeuft_ = false;
        fertig_.store(true, std::memory_order_release);
        cv_.notify_all();
    }
}

Raster::Raster(QImage& bild, int breite, int hoehe, bool gesammelt, Helfer* helfer)
    : bits_(bild.bits()), zeile_(bild.bytesPerLine()), breite_(std::clamp(breite, 0, bild.width())),
      hoehe_(std::clamp(hoehe, 0, bild.height())), gesammelt_(gesammelt), helfer_(helfer) {}

Raster::~Raster() {
    ausfuehren();
}

void Raster::linie(double x0, double y0, double x1, double y1, int breite, QRgb farbe) {
    const Befehl b{Art::Linie, x0, y0, x1, y1, breite, farbe};
    if (!gesammelt_) return zeichnen(b, {0, hoehe_});
    sammeln(b, std::min(y0, y1) - breite - 2, std::max(y0, y1) + breite + 2);
}

void Raster::kreis(double x, double y, double r, int breite, QRgb farbe) {
    const Befehl b{Art::Kreis, x, y, r, 0, breite, farbe};
    if (!gesammelt_) return zeichnen(b, {0, hoehe_});
    sammeln(b, y - r - breite - 2, y + r + breite + 2);
}

void Raster::flaeche(double x0, double y0, double x1, double y1, QRgb farbe) {
    const Befehl b{Art::Flaeche, x0, y0, x1, y1, 0, farbe};
    if (!gesammelt_) return zeichnen(b, {0, hoehe_});
    sammeln(b, std::min(y0, y1) - 1, std::max(y0, y1) + 1);
}

void Raster::stempeln(int x, int y, const Stempel& stempel) {
    if (!gesammelt_) return stempelZeichnen({0, hoehe_}, x, y, stempel);
    stempel_.push_back(stempel);
    sammeln({Art::Stempel, double(x), double(y), 0, 0, static_cast<int>(stempel_.size() - 1), 0}, y,
            y + stempel.bild.height());
}

void Raster::sammeln(const Befehl& b, double oben, double unten) {
    // Also false for NaN: nothing of it would be drawn.
    if (!(unten >= 0 && oben < hoehe_)) return;
    befehle_.push_back(b);
    zeilen_.emplace_back(abrunden(std::max(oben, 0.0)), abrunden(std::min(unten, hoehe_ - 1.0)));
}

void Raster::ausfuehren() {
    if (befehle_.empty()) return;
    const auto teil = [this](Zeilen z) {
        for (size_t i = 0; i < befehle_.size(); ++i)
            if (zeilen_[i].second >= z.oben && zeilen_[i].first < z.unten) zeichnen(befehle_[i], z);
    };
    if (helfer_ && hoehe_ >= HELFER_AB_ZEILEN) {
        // The two parts touch different rows only, and both only read what was collected.
        const int mitte = hoehe_ / 2;
        helfer_->starten([&] { teil({0, mitte}); });
        teil({mitte, hoehe_});
        helfer_->warten();
    } else {
        teil({0, hoehe_});
    }
    verwerfen();
}

void Raster::verwerfen() {
    befehle_.clear();
    zeilen_.clear();
    stempel_.clear();
}

void Raster::zeichnen(const Befehl& b, Zeilen z) const {
    switch (b.art) {
    case Art::Linie:
        return linieZeichnen(z, b.a, b.b, b.c, b.d, b.breite, b.farbe);
    case Art::Kreis:
        return kreisZeichnen(z, b.a, b.b, b.c, b.breite, b.farbe);
    case Art::Flaeche:
        return flaecheZeichnen(z, b.a, b.b, b.c, b.d, b.farbe);
    case Art::Stempel:
        return stempelZeichnen(z, static_cast<int>(b.a), static_cast<int>(b.b),
                               stempel_[static_cast<size_t>(b.breite)]);
    }
}

// Column by column along the longer axis (row by row when steep): in each, the line's cross
// section, as wide as the pen measured across the line; the end columns weighted by how much of
// them the line covers. Every column spans the same number of pixels, some perhaps covered by
// nothing: a loop of fixed length costs less than branches that would skip them.
void Raster::linieZeichnen(Zeilen z, double x0, double y0, double x1, double y1, int breite,
                           QRgb farbe) const {
    // Beyond this the fixed-point walk below could overflow; the caller clips long before.
    constexpr double WEIT = 1e8;
    if (!(std::fabs(x0) < WEIT && std::fabs(y0) < WEIT && std::fabs(x1) < WEIT &&
          std::fabs(y1) < WEIT))
        return;
    const double h = std::max(breite, 1) / 2.0;
    const double dx = x1 - x0, dy = y1 - y0, laenge = std::hypot(dx, dy);
    const bool quer = std::fabs(dy) > std::fabs(dx);
    double a0 = quer ? y0 : x0, b0 = quer ? x0 : y0, a1 = quer ? y1 : x1, b1 = quer ? x1 : y1;
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const double k = laenge > 0 ? (b1 - b0) / (a1 - a0) : 0;
    // The square caps lengthen the line by half the pen at each end.
    const double ea = laenge > 0 ? h * (a1 - a0) / laenge : h;
    b0 -= k * ea;
    a0 -= ea;
    a1 += ea;
    const double halb = h * std::sqrt(1 + k * k);
    const int anzahl = quer ? hoehe_ : breite_;
    if (!(a1 > 0 && a0 < anzahl)) return;
    // The whole line's first and last step, and the steps taken now: those reaching the rows
    // drawn on.
    const int i0 = std::max(abrunden(std::max(a0, -1.0)), 0);
    const int i1 = std::min(abrunden(std::min(a1, anzahl + 1.0)), anzahl - 1);
    int ia = i0, ib = i1;
    const int qlo = quer ? 0 : z.oben, qhi = quer ? breite_ : z.unten;
    if (quer) {
        ia = std::max(ia, z.oben);
        ib = std::min(ib, z.unten - 1);
    } else if (z.oben > 0 || z.unten < hoehe_) {
        const double lo = qlo - halb - 2, hi = qhi + halb + 2;
        if (k == 0) {
            if (!(b0 > lo && b0 < hi)) return;
        } else {
            double u = (lo - b0) / k + a0 - 0.5, v = (hi - b0) / k + a0 - 0.5;
            if (u > v) std::swap(u, v);
            ia = std::max(ia, abrunden(std::clamp(u, -2.0, anzahl + 2.0)) - 1);
            ib = std::min(ib, abrunden(std::clamp(v, -2.0, anzahl + 2.0)) + 1);
        }
    }
    if (ia > ib) return;
    const qsizetype schritt = quer ? 4 : zeile_, weiter = quer ? zeile_ : 4;
    // The end columns count by how much of them the line covers; the others fully.
    const auto ende = [&](int i) {
        if (i != i0 && i != i1) return uint32_t{EINS};
        const double teil = std::min(i + 1.0, a1) - std::max(static_cast<double>(i), a0);
        return static_cast<uint32_t>(std::clamp(teil * EINS, 0.0, double{EINS}));
    };
    // The centre moves on by k per column; positions in 1/65536 pixel, counted from the line's
    // first step, so that every part of the picture sees the same positions.
    const int64_t dc = std::llround(k * 65536);
    if (breite <= 1) {
        // Measured from the pixel centres, so that a line through them covers them fully.
        int64_t c = std::llround((b0 + (i0 + 0.5 - a0) * k - 0.5) * 65536) + (ia - i0) * dc;
        for (int i = ia; i <= ib; ++i, c += dc) {
            vorholen(bits_, (i + VORAUS) * weiter + ((c + VORAUS * dc) >> 16) * schritt);
            paar(bits_ + i * weiter, schritt, static_cast<int>(c >> 16),
                 static_cast<uint32_t>(c >> 8) & 0xff, ende(i), qlo, qhi, farbe);
        }
        return;
    }
    const int n = static_cast<int>(std::ceil(2 * halb)) + 1;
    const int64_t hb = std::llround(halb * 65536);
    int64_t c = std::llround((b0 + (i0 + 0.5 - a0) * k) * 65536) + (ia - i0) * dc;
    for (int i = ia; i <= ib; ++i, c += dc) {
        vorholen(bits_, (i + VORAUS) * weiter + ((c + VORAUS * dc) >> 16) * schritt);
        const int v = static_cast<int>((c - hb) >> 8), w = static_cast<int>((c + hb) >> 8);
        const int j = v >> 8;
        decken(bits_ + i * weiter, schritt, std::max(j, qlo), std::min(j + n - 1, qhi - 1), v, w,
               ende(i), farbe);
    }
}

// The top and bottom arcs column by column and the left and right arcs row by row: each pixel
// belongs to the part where its centre lies (|dx| <= |dy| or not), so none is covered twice. In a
// column the ring's cross section is exact: between the inner and the outer circle. Each arc is
// walked only where it can reach the rows drawn on.
void Raster::kreisZeichnen(Zeilen z, double x, double y, double r, int breite, QRgb farbe) const {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || r < 0) return;
    const double h = std::max(breite, 1) / 2.0;
    const double aussen = r + h, innen = std::max(0.0, r - h);
    const double aussen2 = aussen * aussen, innen2 = innen * innen;
    // Half of the band that holds one part, plus a pixel for the centres on its edge.
    const double band = aussen * std::sqrt(0.5) + 1;
    // A thin circle as a thin line; a tiny one, as the ring it is, a dot.
    const bool duenn = breite <= 1 && r >= 2;
    const double r2 = r * r;
    for (bool quer : {false, true}) {
        const double ma = quer ? y : x, mb = quer ? x : y; // centre along and across the walk
        // The pixels drawn on along the walk and across it.
        const int av = quer ? z.oben : 0, ab = quer ? z.unten : breite_;
        const int qv = quer ? 0 : z.oben, qb = quer ? breite_ : z.unten;
        if (!(ma + band > av && ma - band < ab)) continue;
        const int i0 = std::max(abrunden(std::max(ma - band, av - 1.0)), av);
        const int i1 = std::min(abrunden(std::min(ma + band, ab + 1.0)), ab - 1);
        const double lo = qv - 2.0, hi = qb + 2.0;
        for (int seite : {-1, 1}) {
            // Nearest and farthest distance from the centre across at which the pixels drawn on
            // lie on this side; the arc reaches them where its ring spans one of those distances.
            const double nah = std::max(0.0, seite < 0 ? mb - hi : lo - mb);
            const double fern = seite < 0 ? mb - lo : hi - mb;
            if (fern < 0) continue;
            const double dmin2 = std::max(0.0, innen2 - fern * fern);
            const double dmax2 = aussen2 - nah * nah;
            // Also when huge values made them NaN.
            if (!(dmax2 >= dmin2)) continue;
            // With a pixel to spare on both ends.
            const double dmin = std::max(0.0, std::sqrt(dmin2) - 1), dmax = std::sqrt(dmax2) + 1;
            // The steps with d = i + 0.5 - ma in [dmin, dmax] before and after the centre; the
            // step with d = 0 belongs to the second half, so none is walked twice.
            const int mitte = aufrunden(std::clamp(ma - 0.5, av - 1.0, ab + 1.0));
            const int vorn0 =
                std::max(i0, abrunden(std::clamp(ma - dmax - 0.5, av - 1.0, ab + 1.0)));
            const int vorn1 = std::min(
                {i1, abrunden(std::clamp(ma - dmin + 0.5, av - 1.0, ab + 1.0)), mitte - 1});
            const int hinten0 =
                std::max({i0, abrunden(std::clamp(ma + dmin - 0.5, av - 1.0, ab + 1.0)), mitte});
            const int hinten1 =
                std::min(i1, abrunden(std::clamp(ma + dmax + 0.5, av - 1.0, ab + 1.0)));
            const double radius2 = duenn ? r2 : -1;
            bogen(quer, seite, vorn0, vorn1, ma, mb, radius2, innen2, aussen2, farbe, qv, qb - 1);
            bogen(quer, seite, hinten0, hinten1, ma, mb, radius2, innen2, aussen2, farbe, qv,
                  qb - 1);
        }
    }
}

// One arc (seite -1: towards smaller coordinates across, 1: larger) over the steps i0 .. i1 of
// one part, drawing on the pixels erste .. letzte across. r2 >= 0: as a thin line of that radius
// squared; else the ring innen2 .. aussen2.
void Raster::bogen(bool quer, int seite, int i0, int i1, double ma, double mb, double r2,
                   double innen2, double aussen2, QRgb farbe, int erste, int letzte) const {
    const qsizetype schritt = quer ? 4 : zeile_, weiter = quer ? zeile_ : 4;
    const double lo = erste - 2.0, hi = letzte + 3.0;
    int64_t vorher = 0;
    for (int i = i0; i <= i1; ++i) {
        const double d = i + 0.5 - ma, d2 = d * d, ad = std::fabs(d);
        // Pixel centres at least ad from mb across (rows: more than ad) are this part's.
        int erster = erste, letzter = letzte;
        if (seite < 0) {
            const double grenze = std::clamp(mb - ad - 0.5, lo, hi);
            letzter = std::min(quer ? aufrunden(grenze) - 1 : abrunden(grenze), letzter);
        } else {
            const double grenze = std::clamp(mb + ad - 0.5, lo, hi);
            erster = std::max(quer ? abrunden(grenze) + 1 : aufrunden(grenze), erster);
        }
        uchar* const basis = bits_ + i * weiter;
        if (r2 >= 0) {
            // As a thin line: the two pixels nearest to the circle, measured from their centres.
            if (d2 > r2) continue;
            const int64_t t = fest(mb + seite * std::sqrt(r2 - d2) - 0.5, lo, hi);
            // Asked for ahead where the arc will be, going on as it went the last step.
            const int64_t weiter_um = i > i0 ? (t - vorher) * VORAUS : 0;
            vorher = t;
            vorholen(bits_, (i + VORAUS) * weiter + ((t + weiter_um) >> 8) * schritt);
            paarIn(basis, schritt, static_cast<int>(t >> 8), static_cast<uint32_t>(t) & 0xff,
                   erster, letzter, farbe);
            continue;
        }
        if (d2 > aussen2) continue;
        const double weit = std::sqrt(aussen2 - d2);
        const double nah = d2 < innen2 ? std::sqrt(innen2 - d2) : 0.0;
        const int64_t v = fest(seite < 0 ? mb - weit : mb + nah, lo, hi);
        const int64_t w = fest(seite < 0 ? mb - nah : mb + weit, lo, hi);
        const int64_t weiter_um = i > i0 ? (v - vorher) * VORAUS : 0;
        vorher = v;
        vorholen(bits_, (i + VORAUS) * weiter + ((v + weiter_um) >> 8) * schritt);
        decken(basis, schritt, std::max(static_cast<int>(v >> 8), erster),
               std::min(static_cast<int>((w - 1) >> 8), letzter), static_cast<int>(v),
               static_cast<int>(w), EINS, farbe);
    }
}

void Raster::flaecheZeichnen(Zeilen z, double x0, double y0, double x1, double y1,
                             QRgb farbe) const {
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    x0 = std::max(x0, 0.0);
    y0 = std::max(y0, static_cast<double>(z.oben));
    x1 = std::min(x1, static_cast<double>(breite_));
    y1 = std::min(y1, static_cast<double>(z.unten));
    if (!(x0 < x1 && y0 < y1)) return;
    const int i0 = abrunden(x0), i1 = aufrunden(x1) - 1, j0 = abrunden(y0), j1 = aufrunden(y1) - 1;
    const auto teil = [](int k, double lo, double hi) {
        return static_cast<uint32_t>((std::min(k + 1.0, hi) - std::max(k * 1.0, lo)) * EINS + 0.5);
    };
    const QRgb voll = 0xff000000u | farbe;
    for (int j = j0; j <= j1; ++j) {
        vorholen(bits_, (j + VORAUS) * zeile_ + i0 * 4);
        QRgb* zeile = reinterpret_cast<QRgb*>(bits_ + j * zeile_);
        const uint32_t my = teil(j, y0, y1);
        if (my >= EINS && i1 - i0 > 1) {
            // A fully covered row (a grid whose lines lie closer than a pixel fills the whole
            // picture) is plain stores between its two edge pixels.
            for (int i : {i0, i1}) {
                const uint32_t a = teil(i, x0, x1) * my >> 8;
                if (a >= EINS)
                    zeile[i] = voll;
                else
                    mischen(zeile[i], a, farbe);
            }
            std::fill(zeile + i0 + 1, zeile + i1, voll);
            continue;
        }
        for (int i = i0; i <= i1; ++i) {
            const uint32_t a = (i == i0 || i == i1) ? teil(i, x0, x1) * my >> 8 : my;
            if (a >= EINS)
                zeile[i] = voll;
            else
                mischen(zeile[i], a, farbe);
        }
    }
}

Stempel::Stempel(QImage b) : bild(b.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
    zeilen.reserve(static_cast<size_t>(bild.height()));
    for (int j = 0; j < bild.height(); ++j) {
        const auto* z = reinterpret_cast<const QRgb*>(bild.constScanLine(j));
        int von = 0, bis = bild.width();
        while (von < bis && qAlpha(z[von]) == 0) ++von;
        while (bis > von && qAlpha(z[bis - 1]) == 0) --bis;
        zeilen.emplace_back(von, bis);
    }
}

void Raster::stempelZeichnen(Zeilen z, int x, int y, const Stempel& stempel) const {
    const QImage& bild = stempel.bild;
    const int j0 = std::max(y, z.oben), j1 = std::min(y + bild.height(), z.unten);
    for (int j = j0; j < j1; ++j) {
        const auto [von, bis] = stempel.zeilen[static_cast<size_t>(j - y)];
        const int i0 = std::max(x + von, 0), i1 = std::min(x + bis, breite_);
        const auto* quelle = reinterpret_cast<const QRgb*>(bild.constScanLine(j - y));
        QRgb* ziel = reinterpret_cast<QRgb*>(bits_ + j * zeile_);
        // Without branches, so that the compiler may blend several pixels at once; a fully
        // transparent pixel leaves its target as it was.
        for (int i = i0; i < i1; ++i) {
            const QRgb s = quelle[i - x];
            // Premultiplied: the picture's colour plus what shows through, each channel rounded.
            const uint32_t d = ziel[i], rest = 255 - (s >> 24);
            uint32_t rb = (d & 0xff00ffu) * rest;
            rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
            uint32_t g = ((d >> 8) & 0xff00ffu) * rest;
            g = (g + ((g >> 8) & 0xff00ffu) + 0x800080u) & 0x0000ff00u;
            ziel[i] = 0xff000000u | ((s & 0x00ffffffu) + (rb | g));
        }
    }
}
