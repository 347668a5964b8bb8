#include "pubkey/MVPoly.h"

using namespace NTL;

namespace {

// Fills bytes from their least significant bit.
class BitWriter {
 public:
  explicit BitWriter(unsigned char* out) : out_(out) {}

  void Put(GF2 bit) {
    pending_ |= rep(bit) << count_;
    if (++count_ < 8) return;
    *out_++ = static_cast<unsigned char>(pending_);
    pending_ = count_ = 0;
  }

  // The unused high bits of the last byte keep what they held.
  unsigned char* Finish() {
    if (count_ == 0) return out_;
    *out_ = static_cast<unsigned char>((*out_ >> count_ << count_) | pending_);
    return out_ + 1;
  }

 private:
  unsigned char* out_;
  long pending_ = 0;
  long count_ = 0;
};

}  // namespace

MVPoly::MVPoly(long n)
    : n(static_cast<int32_t>(n)), linear(INIT_SIZE, n), quadratic(INIT_SIZE, n, n) {}

MVPoly& MVPoly::operator+=(const MVPoly& b) {
  constant += b.constant;
  linear += b.linear;
  quadratic += b.quadratic;
  return *this;
}

void MVPoly::Mul(const MVPoly& b) {
  vec_GF2 left = linear;
  vec_GF2 right = b.linear;

  quadratic = quadratic * b.constant + constant * b.quadratic;
  linear = left * b.constant + constant * right;
  constant *= b.constant;

  // Peeling one variable at a time off the linear parts gives their product row by row, already
  // triangular: with L = l x_u + L' and R = r x_u + R', L R = x_u (l R + r L') + L' R'.
  for (long u = 0; u < n; ++u) {
    quadratic[u] += left[u] * right;
    left[u] = 0;
    quadratic[u] += right[u] * left;
    right[u] = 0;
  }
}

void MVPoly::FoldDiagonal() {
  for (long i = 0; i < n; ++i) {
    linear[i] += quadratic[i][i];
    quadratic[i][i] = 0;
  }
}

unsigned char* MVPoly::Write(unsigned char* out) const {
  BitWriter bits(out);
  bits.Put(constant);
  for (long i = 0; i < n; ++i) bits.Put(linear[i]);
  for (long i = 0; i < n; ++i) {
    for (long j = i + 1; j < n; ++j) bits.Put(quadratic[i][j]);
  }
  return bits.Finish();
}
