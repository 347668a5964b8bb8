/*
 * veltrum: HFE (Hidden Field Equations) signatures over GF(2).
 *
 * Basic HFE is broken. This library serves systems that already use the scheme, study and
 * research; it protects nothing against a capable attacker.
 *
 * Keys      A key has n variables and m equations: it signs m-bit messages with n-bit signatures.
 *           It is a field GF(2^n) = GF(2)[X]/p, a polynomial f over that field, two invertible
 *           n x n matrices S and T and two n-bit shifts s and t. Its forward map is
 *
 *               x -> T * f(S * x + s) + t,
 *
 *           where bit i of a vector is the coefficient of X^i in a field element. x is a signature
 *           of the message that the first m bits of its forward map spell.
 *
 * Bits      Messages and signatures hold one bit per byte. Only the lowest bit of a byte is read;
 *           only 0 and 1 are written. Input is read before output is written, so the two may share
 *           memory.
 *
 * Ownership A handle from HFE_Create or HFE_CreateLoad is the host's until it goes to HFE_Destroy.
 *           Other calls borrow the key and never change it. Any number of keys can be alive at
 *           once, but all must be destroyed before the library is unloaded. Buffers are the host's,
 *           and no pointer to one is kept. Their sizes are not passed and cannot be checked.
 *
 * Threads   Calls may come from any thread but must not overlap, even on different keys. There is
 *           no lock. A host that uses NTL itself finds its own field and generator untouched.
 *           Once NTL has released a thread's storage, as it may have in a pthread-key destructor or
 *           in an exit handler after main ends with pthread_exit, that thread may only destroy,
 *           save or size keys. Ordinary exit handlers and thread_local destructors are safe.
 *
 * Seeding   The library has one random stream, from which only HFE_Create and HFE_Sign draw. Until
 *           HFE_Randomize is called it is the stream of seed 0, so KEYS ARE PREDICTABLE UNLESS THE
 *           HOST FIRST SEEDS IT WITH REAL RANDOMNESS. What a seed gives depends on NTL's release:
 *           keep a key's image, not its seed.
 *
 * Null      Every function that takes a handle accepts a null one: it says nothing, touches no
 *           buffer, and returns 0 if it returns a number. A buffer may be null only where none of
 *           its bytes is used.
 *
 * Refusals  A call that refuses writes one line to the standard error stream, such as
 *           "HFE_CreateLoad: matrix S is singular", draws nothing and returns as described below.
 *           Exhausted memory is not a refusal: it ends the process, raises std::bad_alloc or, where
 *           NTL's multiplier gf2x leaves it unreported, gives a wrong result or a hang.
 */
#ifndef VELTRUM_H
#define VELTRUM_H

#include <stdint.h>

#if !defined(_WIN32)
#define VELTRUM_API __attribute__((visibility("default")))
#elif defined(VELTRUM_BUILD)
#define VELTRUM_API __declspec(dllexport)
#else
#define VELTRUM_API __declspec(dllimport)
#endif

#if defined(_WIN32)
#define VELTRUM_CALL __stdcall
#else
#define VELTRUM_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A private key. */
typedef struct HFE HFE;

/*
 * Restarts the random stream from the len bytes at seed, read as one integer with the least
 * significant byte first: trailing zero bytes make no difference. len <= 0 is seed 0.
 */
VELTRUM_API void VELTRUM_CALL HFE_Randomize(const unsigned char* seed, int32_t len);

/*
 * Generates a key whose f has degree 17. Any m is stored, but only 0 <= m <= n is of use.
 *
 * Refuses, returning null, unless 1 <= n <= 32761.
 */
VELTRUM_API HFE* VELTRUM_CALL HFE_Create(int32_t n, int32_t m);

/*
 * Loads a key from a private-key image (see below). The image must be whole: its length follows
 * from its content, so one that is cut short is read past its end.
 *
 * Refuses, returning null, unless 1 <= n <= 32761, no number in a list is above 65535, p is
 * irreducible of degree n, and S and T are invertible. Damage that passes these tests loads as
 * another key.
 */
VELTRUM_API HFE* VELTRUM_CALL HFE_CreateLoad(const unsigned char* image);

/*
 * Writes the private-key image and returns its length. It is neither encrypted nor checksummed.
 *
 * image: 2n^2 + 26n + 72 bytes suffice for a generated key. For a loaded key, the length of the
 *        image it came from suffices, plus 4n bytes for each term that had a bit position >= n.
 *
 * Refuses, returning 0 and writing nothing, if the length would not fit the result. That takes a
 * loaded key with n in the thousands and more terms than a generated one.
 */
VELTRUM_API int32_t VELTRUM_CALL HFE_Save(const HFE* key, unsigned char* image);

/* Releases a key. */
VELTRUM_API void VELTRUM_CALL HFE_Destroy(HFE* key);

/* Returns m, the number of bytes in a message. */
VELTRUM_API int32_t VELTRUM_CALL HFE_GetMsgSize(const HFE* key);

/* Returns n, the number of bytes in a signature. */
VELTRUM_API int32_t VELTRUM_CALL HFE_GetSignSize(const HFE* key);

/*
 * Signs a message as it stands: hashing is up to the host.
 *
 * msg: m bytes, read.
 * sig: n bytes, written. ALL ZERO MEANS FAILURE; a signature that was found never is.
 *
 * Fails silently if the message has no signature, as about e^(-2^(n-m)) of messages do, or if
 * 100000 attempts find none. Signing passes over a signature that is zero, a multiple root or one
 * at which f is zero, so at tiny n or with a loaded f it can also fail where there are only those.
 *
 * Refuses, with n zero bytes, if m is outside 0..n (msg is then not read) or if f is constant, not
 * monic or of degree above 4097, as only a loaded f can be.
 */
VELTRUM_API void VELTRUM_CALL HFE_Sign(const HFE* key, const unsigned char* msg,
                                       unsigned char* sig);

/*
 * Returns 1 if sig is a signature of msg, else 0. An all-zero sig is judged like any other.
 *
 * msg: m bytes, read.
 * sig: n bytes, read.
 *
 * Refuses, returning 0 and reading nothing, if m is outside 0..n.
 */
VELTRUM_API int32_t VELTRUM_CALL HFE_Verify(const HFE* key, const unsigned char* msg,
                                            const unsigned char* sig);

/*
 * Recovers the one message of which sig is a signature.
 *
 * msgOut: m bytes, written; none if m <= 0.
 * sig:    n bytes, read.
 *
 * If m > n, writes the n bytes that there are and refuses the rest.
 */
VELTRUM_API void VELTRUM_CALL HFE_Check(const HFE* key, unsigned char* msgOut,
                                        const unsigned char* sig);

/*
 * Writes the public-key image (see below) and returns its length. A verifier that holds it takes
 * the same decision as HFE_Verify on every input.
 *
 * pubKey: m * B bytes, where B = (n^2 + n + 2) / 16, rounded up.
 *
 * Returns 0, silently, if m <= 0. Refuses, returning 0 and writing nothing, if n > 256, if m > n,
 * or if f has an exponent with more than two set bits, as only a loaded f can.
 */
VELTRUM_API int32_t VELTRUM_CALL HFE_CreatePublicKey(const HFE* key, unsigned char* pubKey);

/*
 * The private-key image
 *
 * An int is 32 bits, signed, least significant byte first. A list is any number of ints >= 0
 * followed by -1. Nothing is padded or aligned.
 *
 *     int         n
 *     int         m
 *     list        the exponents of p, descending: X^8 + X^4 + X^3 + X + 1 is 8 4 3 1 0 -1
 *     terms       for each nonzero coefficient of f, by descending degree:
 *         int         the degree
 *         list        the positions of the coefficient's set bits, descending
 *     int         -1
 *     2n^2 bytes  S[i][j] then T[i][j], 0 or 1, for each row i and within it each column j
 *     2n bytes    s[i] then t[i], 0 or 1, for each i
 *
 * The reader is more lenient. Any negative int stands for -1. Lists and terms may come in any
 * order; a number repeated in a list counts once, and of two terms of one degree the later holds.
 * A coefficient is reduced modulo p and may be zero. Only the lowest bit of a byte counts.
 */

/*
 * The public-key image
 *
 * m blocks of B bytes, with no header: n and m have to reach the verifier some other way. Block k
 * is the polynomial
 *
 *     P_k(x) = c + sum of l[i] x[i] + sum over i < j of q[i][j] x[i] x[j]    (mod 2),
 *
 * and x is a signature of y exactly if P_k(x) = y[k] for every k. Bit b of a block is the bit of
 * weight 2^(b % 8) in its byte b / 8. The bits are, in order:
 *
 *     1 bit            c
 *     n bits           l[0], ..., l[n-1]
 *     n(n-1)/2 bits    q[0][1], ..., q[0][n-1], q[1][2], ..., q[1][n-1], ..., q[n-2][n-1]
 *
 * The spare high bits of a block's last byte mean nothing and keep what the buffer held: clear it
 * first if the image is to be published, compared or hashed.
 */

#ifdef __cplusplus
}
#endif

#endif /* VELTRUM_H */
