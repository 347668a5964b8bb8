#pragma once

#include <NTL/vec_GF2.h>

#include <algorithm>
#include <vector>

// A matrix over GF(2) in one array of words, and the only code that knows of words.
//
// mat_GF2 allocates each row apart, and adding rows of a few words each costs more in calls than in
// arithmetic. Here a run of rows is a run of words, which the compiler adds in one vector loop:
//
//   | row 0: word 0, word 1, ... | row 1: word 0, word 1, ... | ...
//
// Within a row the layout is vec_GF2's: with w bits in a word, column j is bit j % w of word j / w,
// and the bits past the last column are zero. Vectors and other matrices have as many columns as
// this one.
class FlatMatrix {
 public:
  // The zero matrix.
  FlatMatrix(long rows, long columns)
      : width_((columns + WordBits - 1) / WordBits), words_(rows * width_) {}

  bool Get(long i, long j) const { return (Row(i)[j / WordBits] & Mask(j)) != 0; }
  void Clear(long i, long j) { Row(i)[j / WordBits] &= ~Mask(j); }

  void SetRow(long i, const NTL::vec_GF2& v) { std::copy_n(v.rep.elts(), width_, Row(i)); }
  void GetRow(long i, NTL::vec_GF2& v) const { std::copy_n(Row(i), width_, v.rep.elts()); }
  void AddRowTo(long i, NTL::vec_GF2& v) const { Add(v.rep.elts(), Row(i), width_); }

  // Adds count rows of source, starting with row from, to the rows starting with row to.
  void AddRows(long to, const FlatMatrix& source, long from, long count) {
    Add(Row(to), source.Row(from), count * width_);
  }

 private:
  using Word = unsigned long;
  static constexpr long WordBits = NTL_BITS_PER_LONG;

  static Word Mask(long j) { return Word{1} << (j % WordBits); }

  static void Add(Word* sum, const Word* term, long count) {
    for (long k = 0; k < count; ++k) sum[k] ^= term[k];
  }

  Word* Row(long i) { return words_.data() + i * width_; }
  const Word* Row(long i) const { return words_.data() + i * width_; }

  long width_;
  std::vector<Word> words_;
};
