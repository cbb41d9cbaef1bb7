// The Hungarian block of the text table (language base 116).
// Entries sit at their text number k; an ampersand marks the access key.

#include "textblocks.h"

namespace tq::textblocks {

namespace {

const TextEntry texts[] = {
    {0, u"&OK"},
    {1, u"KILÉ&P"},
    {2, u"St&art"},
    {3, u"Újra kez&d"},
    {4, u"&Bezár"},
    {5, u"Kö&vetkező"},
    {6, u"&Megoldás"},
    {7, u"&Első"},
    {8, u"Elő&ző"},
    {9, u"&Következő"},
    {10, u"&Utolsó"},
    {11, u"Értéke&lés"},
    {12, u"Ú&j"},
    {13, u"Kere&s (első)"},
    {14, u"Ke&res (következő)"},
    {15, u"&Töröl"},
    {16, u"&Mégsem"},
    // Database files that are missing, foreign, empty or read-only.
    {17, u"A kérdésadatbázis fájlja hiányzik vagy nem olvasható."},
    {18, u"Ez a fájl nem a Tetraquiz English program kérdésadatbázisa."},
    {19, u"Ebben a kiválasztásban nincs gyakorolható mondat."},
    {20, u"A kérdésadatbázisban nincs egyetlen mondat sem."},
    {21, u"A hibás válaszokat nem lehet menteni, mert az adatbázisfájl nem írható. A teszt folytatódik."},
    {22, u"Az adatbázisfájl nem írható."},
    {25, u"&Súgó"},
    {26, u"Üzemmó&d"},
    {27, u"&Beállítások"},
    {28, u"&Munkanyelv..."},
    {29, u"&Hogyan..."},
    {30, u"&Névjegy..."},
    {31, u"&Gyakorlás"},
    {32, u"&Teszt"},
    {33, u"&Adatbázis"},
    {34, u"&Paraméterek..."},
    {35, u"&Mondatszám..."},
    {36, u"Vá&rakozás..."},
    {37, u"&Szint..."},
    {38, u"&Kezdőpont..."},
    {39, u"&Egyéb"},
    {40, u"&Betűtípusok..."},
    {41, u"&Téma"},
    {42, u"&Ige"},
    {43, u"Igeid&ők használata"},
    {44, u"Seg&édigék"},
    {45, u"Mű&veltető szerkezetek"},
    {46, u"Mód&beli segédigék"},
    {47, u"I&genevek"},
    {48, u"E&löljárószós igék"},
    {49, u"Le&xika"},
    {50, u"&Főnév"},
    {51, u"M&elléknév"},
    {52, u"&Határozó"},
    {53, u"Menn&yiség"},
    {54, u"Kö&tőszó"},
    {55, u"Névmá&s"},
    {56, u"Elöljá&rószó"},
    {57, u"T&agadás"},
    {58, u"Szóren&d"},
    {59, u"Kifeje&zések"},
    {60, u"Üzemmód:"},
    {61, u"Szint:"},
    {62, u"Téma:"},
    {63, u"Megoldás:"},
    {64, u"Feltételes m&ondat"},
    {65, u"Tetraquiz English"},
    {66, u"Hibás válaszok"},
    {67, u"Az ön válasza:"},
    {68, u"Rekord:"},
    {74, u"Ha meg akarja változtatni a mondatok sorrendjét az adatbázisban, kattintson ide, és várjon!"},
    {75, u"A mondatok sorrendje megváltozott az adatbázisban."},
    {76, u"Ha látni akarja az aktuális rekord sorszámát, kattintson ide."},
    {77, u"Ez az utolsó rekord."},
    {78, u"Ez az első rekord."},
    {79, u"Nincs ilyen sorszámú rekord. Nyomja le újra az \"Enter\" billentyűt, vagy kattintson a \"Következő\" gombra."},
    {80, u"Ez volt az utolsó rekord. Ha nem változtatja meg a beállítást (Beállítások: Szint/Téma) vagy az üzemmódot (Üzemmód: Teszt), és nem zárja le ezt a feladatot (Bezár), a gyakorlat újra kezdődik elölről."},
    {81, u"Az aktuális rekord száma:"},
    {82, u"Nincs ilyen mondat. Válasszon másik témát!"},
    {83, u"Ha látni akarja azokat a mondatokat, melyekre rossz megoldást adott, kattintson ide!"},
    {84, u"Ez volt az utolsó mondat."},
    {85, u"Nincs ilyen szó/sorszám."},
    {86, u"Keres: (A következő mezőkre lehet keresni: sorszam, a, b, c, d, felelet1, felelet2. Ha nem számról van szó, a keresett elemet idézőjelek közé kell tenni.)"},
    {87, u"Szerző:"},
    {88, u"Ha további tájékoztatást szeretne kapni a programról, kattintson ide:"},
    {89, u"Névjegy"},
    {90, u"Jelzői mellé&kmondat"},
    {91, u"Sze&nvedő szerkezet"},
    {92, u"Fü&ggő beszéd"},
    {93, u"Hasonl&ító szerkezetek"},
    // A database file that is damaged or locked by another program; an error no step expected.
    {205, u"Az adatbázisfájl sérült. A Tetraquiz English nem gyakoroltat belőle, és nem is módosítja: cserélje le egy ép példányra."},
    {206, u"Az adatbázisfájlt egy másik program használja. Próbálja újra, amikor az a program már végzett vele."},
    {207, u"Váratlan hiba megszakította ezt a lépést. A program tovább fut."},
};

} // namespace

TextBlock hungarianBlock()
{
    return {std::begin(texts), std::end(texts)};
}

} // namespace tq::textblocks
