// Forward elimination, free-tip conditions and back substitution of the pile beam-column.
#include "pile/beam_column.h"

#include <cassert>

namespace tovek8 {

// PIN: y_0 = -y_2 + 2 yt; FIX: y_0 = y_2 + 2 h s; RES: the spring balance at the head.
HeadRecursion head_recursion(int connection, double yt, double slope, double spring, double ei_head,
                             double h) {
  HeadRecursion head;
  head.yt = yt;
  switch (connection) {
    case kPinnedHead:
      head.b0 = -1.0;
      head.c0 = 2.0 * yt;
      break;
    case kFixedHead:
      head.b0 = 1.0;
      head.c0 = 2.0 * h * slope;
      break;
    case kRestrainedHead: {
      const double u = h * spring;
      const double v = 2.0 * ei_head;
      const double w = u + v;
      if (w == 0.0) break;  // no rigidity and no spring to balance: y_0 left at 0
      head.c0 = (4.0 * ei_head * yt + 2.0 * spring * h * h * slope) / w;
      head.b0 = (u - v) / w;
      break;
    }
    default:
      break;
  }
  return head;
}

// c1 y_{k-2} + c2 y_{k-1} + c3 y_k + c4 y_{k+1} + c5 y_{k+2} = h^4 W_k, eliminated from the
// head down; then the tip pair and the back substitution.
void solve_beam_column(int n, double h, double axial, const PileNodeArray& ei,
                       const PileNodeArray& es, const PileNodeArray& w, const HeadRecursion& head,
                       RecursionCoefficients& rc, PileNodeArray& y) {
  assert(n >= 1 && n <= kMaxIncrements && "increments outside 1..kMaxIncrements");
  if (n < 1 || n > kMaxIncrements) return;
  double* const a = rc.a.data();
  double* const b = rc.b.data();
  double* const c = rc.c.data();
  const double h2 = h * h;
  const double h4 = h2 * h2;
  const double ph2 = axial * h2;

  // Nodes -1, 0 and 1 (slots 0, 1, 2): y_{-1} = 0, y_0 = b0 y_2 + c0, y_1 = yt.
  a[0] = b[0] = c[0] = 0.0;
  a[1] = 0.0;
  b[1] = head.b0;
  c[1] = head.c0;
  a[2] = b[2] = 0.0;
  c[2] = head.yt;

  // Nodes 2..n+2 (slots 3..n+3); the last row is carried along but not used. The
  // coefficients of the two nodes above are carried in locals, so the recursion's chain runs
  // through registers rather than through stores and reloads.
  double a2 = a[1], b2 = b[1], c2s = c[1];  // node k - 2
  double a1 = a[2], b1 = b[2], c1s = c[2];  // node k - 1
  for (int s = 3; s <= n + 3; ++s) {
    const double rm = ei[s - 1];
    const double r = ei[s];
    const double rp = ei[s + 1];
    const double c1 = rm;
    const double c2 = -2.0 * rm - 2.0 * r + ph2;
    const double c3 = rm + 4.0 * r + rp - 2.0 * ph2 + es[s] * h4;
    const double c4 = -2.0 * r - 2.0 * rp + ph2;
    const double c5 = rp;
    const double f = h4 * w[s];
    const double v = c2 + c1 * a2;
    const double z = c3 + v * a1 + c1 * b2;
    const double wz = z == 0.0 ? 0.0 : -1.0 / z;
    const double ak = wz * (c4 + v * b1);
    const double bk = wz * c5;
    const double ck = wz * (v * c1s + c1 * c2s - f);
    a[s] = ak;
    b[s] = bk;
    c[s] = ck;
    a2 = a1;
    b2 = b1;
    c2s = c1s;
    a1 = ak;
    b1 = bk;
    c1s = ck;
  }

  // Tip t = n+1: y_{t-1} - 2 y_t + y_{t+1} = 0 and
  // y_{t+2} + q y_{t+1} - q y_{t-1} - y_{t-2} = 0, q = P h^2 / EI_t - 2, with y_t, y_{t-1},
  // y_{t-2} written through the recursion as linear in (y_{t+1}, y_{t+2}).
  const int st = node_slot(n + 1);
  const double rt = ei[st];
  // Without rigidity at the tip the axial term cannot be scaled by it and is dropped.
  const double q = rt == 0.0 ? -2.0 : ph2 / rt - 2.0;
  // y_t = ta y_{t+1} + tb y_{t+2} + tc
  const double ta = a[st], tb = b[st], tc = c[st];
  // y_{t-1} = A_{t-1} y_t + B_{t-1} y_{t+1} + C_{t-1}
  const double ma = a[st - 1] * ta + b[st - 1];
  const double mb = a[st - 1] * tb;
  const double mc = a[st - 1] * tc + c[st - 1];
  // y_{t-2} = A_{t-2} y_{t-1} + B_{t-2} y_t + C_{t-2}
  const double na = a[st - 2] * ma + b[st - 2] * ta;
  const double nb = a[st - 2] * mb + b[st - 2] * tb;
  const double nc = a[st - 2] * mc + b[st - 2] * tc + c[st - 2];
  // Row 1: e11 y_{t+1} + e12 y_{t+2} = r1; row 2 likewise.
  const double e11 = ma - 2.0 * ta + 1.0;
  const double e12 = mb - 2.0 * tb;
  const double r1 = -(mc - 2.0 * tc);
  const double e21 = q - q * ma - na;
  const double e22 = 1.0 - q * mb - nb;
  const double r2 = q * mc + nc;
  const double det = e11 * e22 - e12 * e21;
  double y_t1 = 0.0;
  double y_t2 = 0.0;
  if (det != 0.0) {
    y_t1 = (r1 * e22 - e12 * r2) / det;
    y_t2 = (e11 * r2 - r1 * e21) / det;
  }
  y[st + 3] = 0.0;
  y[st + 2] = y_t2;
  y[st + 1] = y_t1;
  double y1 = y_t1, y2 = y_t2;  // y_{k+1}, y_{k+2}
  for (int s = st; s >= 0; --s) {
    const double yk = a[s] * y1 + b[s] * y2 + c[s];
    y[s] = yk;
    y2 = y1;
    y1 = yk;
  }
}

}  // namespace tovek8
