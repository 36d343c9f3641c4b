// Codes and kinds are compared by name, and the compiler holds every source to it: a design
// code (Normativa), a section family (TipoSezione), a load table's family (FamigliaCarichi),
// a footing's shape (FormaPlinto), a geotechnical approach (ApproccioGeotecnico), a unit
// system (SistemaUnita), the section check's options (ModoStaffe, ClasseDuttilita,
// FacciaArma, ModoVerifica) and the variant of an inverted T (SottotipoTRovescia) are made
// from a number only explicitly, where a record is read, and compare with nothing but their
// own kind, so a bare number against one does not compile.
#include "data/approccio_geotecnico.h"
#include "data/famiglia_carichi.h"
#include "data/forma_plinto.h"
#include "foundation/normativa.h"
#include "materials/unita.h"
#include "section_engine/classe_duttilita.h"
#include "section_engine/faccia_arma.h"
#include "section_engine/modo_staffe.h"
#include "section_engine/modo_verifica.h"
#include "sections/forma_sez.h"
#include "sections/sottotipo_t_rovescia.h"

#include <concepts>
#include <type_traits>

namespace {
template <class A, class B>
concept ordinabili = requires(A a, B b) { a < b; };

static_assert(!std::is_convertible_v<int, Normativa>);
static_assert(!std::equality_comparable_with<Normativa, int>);
static_assert(!ordinabili<Normativa, int>);
static_assert(!ordinabili<Normativa, Normativa>);   // families, not ranges of numbers

// The families of a section keep their order (the steel profiles follow the concrete
// shapes, and ranges of them are named by their ends), but no number stands for one.
static_assert(!std::is_convertible_v<int, TipoSezione>);
static_assert(!std::is_convertible_v<TipoSezione, int>);
static_assert(!std::equality_comparable_with<TipoSezione, int>);
static_assert(!ordinabili<TipoSezione, int>);
static_assert(ordinabili<TipoSezione, TipoSezione>);

static_assert(!std::is_convertible_v<int, FamigliaCarichi>);
static_assert(!std::is_convertible_v<FamigliaCarichi, int>);
static_assert(!std::equality_comparable_with<FamigliaCarichi, int>);

static_assert(!std::is_convertible_v<int, FormaPlinto>);
static_assert(!std::is_convertible_v<FormaPlinto, int>);
static_assert(!std::equality_comparable_with<FormaPlinto, int>);

static_assert(!std::is_convertible_v<int, ApproccioGeotecnico>);
static_assert(!std::is_convertible_v<ApproccioGeotecnico, int>);
static_assert(!std::equality_comparable_with<ApproccioGeotecnico, int>);

static_assert(!std::is_convertible_v<int, SistemaUnita>);
static_assert(!std::is_convertible_v<SistemaUnita, int>);
static_assert(!std::equality_comparable_with<SistemaUnita, int>);

static_assert(!std::is_convertible_v<int, ModoStaffe>);
static_assert(!std::is_convertible_v<ModoStaffe, int>);
static_assert(!std::equality_comparable_with<ModoStaffe, int>);

static_assert(!std::is_convertible_v<int, ClasseDuttilita>);
static_assert(!std::is_convertible_v<ClasseDuttilita, int>);
static_assert(!std::equality_comparable_with<ClasseDuttilita, int>);

static_assert(!std::is_convertible_v<int, FacciaArma>);
static_assert(!std::is_convertible_v<FacciaArma, int>);
static_assert(!std::equality_comparable_with<FacciaArma, int>);

static_assert(!std::is_convertible_v<int, ModoVerifica>);
static_assert(!std::is_convertible_v<ModoVerifica, int>);
static_assert(!std::equality_comparable_with<ModoVerifica, int>);

// The variants of an inverted T are named by their groups, never by a range of numbers.
static_assert(!std::is_convertible_v<int, SottotipoTRovescia>);
static_assert(!std::is_convertible_v<SottotipoTRovescia, int>);
static_assert(!std::equality_comparable_with<SottotipoTRovescia, int>);
static_assert(!ordinabili<SottotipoTRovescia, int>);
static_assert(!ordinabili<SottotipoTRovescia, SottotipoTRovescia>);
}  // namespace
