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
    {15, u"Törö&l"},
    {16, u"&Mégsem"},
    // Database files that are missing, foreign, empty or read-only.
    {17, u"A kérdésadatbázis fájlja hiányzik vagy nem olvasható."},
    // The same, naming the file looked for and its folder.
    {405, u"A kérdésadatbázis fájlja (%1) hiányzik ebből a mappából, vagy nem olvasható: %2"},
    {18, u"Ez a fájl nem a Tetraquiz English program kérdésadatbázisa."},
    {19, u"Ebben a kiválasztásban nincs gyakorolható mondat."},
    {20, u"A kérdésadatbázisban nincs egyetlen mondat sem."},
    {21, u"A hibás válaszokat nem lehet menteni, mert az adatbázisfájl nem írható. A teszt folytatódik."},
    {22, u"Az adatbázisfájl nem írható."},
    {25, u"&Súgó"},
    {26, u"&Üzemmód"},
    {27, u"Beállítá&sok"},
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
    {39, u"E&gyéb"},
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
    {92, u"F&üggő beszéd"},
    {93, u"Hasonl&ító szerkezetek"},
    // Import and export of items (the main menu's database menu).
    {220, u"Mondatok &importálása..."},
    {221, u"Mondatok e&xportálása..."},
    {222, u"Importált mondatok: %1."},
    {223, u"Egyetlen mondat sem került be. Javítsa ki ezeket a sorokat, és importálja újra a fájlt:"},
    {224, u"Exportált mondatok: %1."},
    {225, u"A fájl nem olvasható."},
    {226, u"A fájl nem írható."},
    {227, u"Megjegyzések:"},
    {228, u"Minden támogatott fájl"},
    {229, u"Kérdésbank szövegfájl"},
    {230, u"A fájl típusa nem állapítható meg. Válassza ki a típusát a fájltípusok listájában, és próbálja újra."},
    {231, u"... és még %1."},
    // Progress over time: the results store and the Progress window.
    {235, u"&Haladás"},
    {236, u"Haladás"},
    {237, u"Ha látni akarja, hogyan halad, kattintson ide!"},
    {238, u"Még nem írt tesztet. A grafikon a tesztekkel együtt telik meg."},
    {239, u"Az eredményeit nem lehet menteni, mert az eredményfájl nem írható. A teszt folytatódik."},
    {240, u"Az eredményfájl nem olvasható."},
    {241, u"Megírt tesztek:"},
    {242, u"Megválaszolt mondatok:"},
    {243, u"Egymást követő gyakorlónapok:"},
    {244, u"Eredmény (%)"},
    {245, u"Az utolsó öt átlaga (%)"},
    {246, u"Teszt"},
    {247, u"Dátum"},
    {248, u"Téma"},
    {249, u"Megválaszolva"},
    {250, u"Helyes (%)"},
    {251, u"Változás"},
    {252, u"&Gyakorlás"},
    {253, u"Egyéb mondatok"},
    {254, u"Tesztjei"},
    {255, u"Témák, a leggyengébb elöl"},
    {256, u"Grafikon a tesztenkénti eredményéről és az utolsó öt teszt átlagáról. Ugyanezek a számok a tesztek táblázatában is megtalálhatók."},
    {257, u"Változás: a témában adott későbbi válaszai helyes aránya mínusz a korábbiaké, százalékpontban; négy választól kezdve látható."},
    {258, u"Válasszon témát, majd nyomja meg a Gyakorlás gombot!"},
    {259, u"Helyes válaszok"},
    // The spaced review: the main menu's Review task, its window, the Progress figures.
    {320, u"&Ismétlés"},
    {321, u"Ismétlés"},
    {322, u"Nincs ismétlésre váró mondat."},
    {323, u"1 mondat vár ismétlésre."},
    {324, u"%1 mondat vár ismétlésre."},
    {325, u"Most nincs ismétlésre váró mondat. A megválaszolt mondatok akkor kerülnek ide, amikor ideje újra átvenni őket."},
    {326, u"nincs (nem választott betűt)"},
    {327, u"A válaszait a program most nem tudja megjegyezni, mert az eredményfájl nem írható. Nyugodtan folytathatja."},
    {328, u"Most esedékes:"},
    {329, u"A következő 7 napban esedékes:"},
    {330, u"Megtanult mondatok:"},
    {331, u"Tanulás alatt álló mondatok:"},
    {332, u"Ismétlésre váró mondatok naponként"},
    {333, u"Grafikon arról, hány mondat válik esedékessé a következő hét nap mindegyikén, a mai nappal kezdve."},
    {334, u"Ma"},
    {335, u"Az Ismétlés visszahozza a már megválaszolt mondatokat, mindegyiket akkor, amikor ideje újra "
         u"átvenni. A program megjegyzi az egyes mondatokra adott első válaszát a Gyakorlásban, a "
         u"Tesztben, a hibás válaszok átnézésében és magában az Ismétlésben: a hibásan megválaszolt "
         u"mondat azonnal újra esedékes, a helyesen megválaszolt néhány nap múlva tér vissza, és minden "
         u"újabb helyes válasz után egyre később, legfeljebb egy év múlva. A főmenü mutatja, hány "
         u"mondat esedékes most; válassza az Ismétlést, és nyomja meg az \"OK\" gombot, hogy "
         u"végigmenjen rajtuk, a legrégebben esedékessel kezdve. Minden mondatnál azonnal látja, "
         u"helyes-e a választott betű; a \"Megoldás\" megmutatja a helyes választ, a \"Következő\" a "
         u"következő mondatot hozza, a \"Bezár\" visszavisz a főmenübe. A Haladás ablak megmutatja, mi "
         u"lesz esedékes a következő hét napban, és hány mondatot tanult meg (ezek következő ismétlése "
         u"legalább három hét múlva lesz)."},
    {215, u"Adatmappa:"},   // About: the folder of the database files in use
    // How-to: caption, paragraphs, keyboard card.
    {260, u"A Tetraquiz English használata"},
    {261, u"A Tetraquiz English három gyakorlási formát kínál: Gyakorlás, Teszt és Ismétlés. Válasszon "
         u"egyet a főmenüben, majd nyomja meg az \"OK\" gombot. Minden feladvány egy angol mondat egy üres "
         u"hellyel, és hozzá négy lehetséges kitöltés, A-tól D-ig. A választ az a, b, c vagy d "
         u"billentyűvel adhatja meg, vagy a betű előtti kis karikára kattintva."},
    {262, u"A \"Gyakorlás\" formában nincs időkorlát és nincs pontozás. Az első mondatot a \"Start\" "
         u"gomb hozza. Amint kiválaszt egy betűt, a betűk mellett egy zöld (helyes) vagy egy piros "
         u"(helytelen) mező jelenik meg; a választást akárhányszor megváltoztathatja. A \"Megoldás\" "
         u"gomb megmutatja a teljes mondatot és a helyes betűt, alattuk pedig egy-két mondatban azt, "
         u"hogy miért az a helyes válasz; ezt a magyarázatot a helyes betű kiválasztása is "
         u"megmutatja. A következő mondatot a \"Következő\" "
         u"gomb hozza, vagy a válasz után az \"Enter\" billentyű. A \"Bezár\" gomb visszavisz a "
         u"főmenübe, az Üzemmód > Teszt menüpont a Tesztre vált."},
    {263, u"Ha rögtön a \"Start\" gombot nyomja meg, a mondatok véletlenszerűen jönnek a teljes "
         u"adatbázisból, így ugyanaz a mondat többször is sorra kerülhet. Ha sorban szeretne "
         u"haladni, bármikor válasszon témát (Beállítások > Téma) vagy szintet (Beállítások > "
         u"Szint), a \"Start\" előtt pedig kezdőpontot is választhat (Beállítások > Kezdőpont). "
         u"Sorban haladva az \"Első\", \"Előző\", \"Következő\" és \"Utolsó\" gombokkal előre és hátra "
         u"léphet, téma vagy szint választása után a jobb felső sarokban álló számláló mutatja, "
         u"hol tart, az utolsó mondat után pedig a gyakorlat elölről kezdődik. A kezdőpont egy "
         u"hely ebben a sorrendben: a 101-es a 101. mondattal kezdődik; téma vagy szint után "
         u"választva azon belül számol. A menü az egész adatbázisra kiterjedő kezdőpontokat "
         u"kínál, akármekkora is."},
    {264, u"A \"Teszt\" formában a \"Start\" előtt a Beállítások > Paraméterek menüben megadhatja a "
         u"mondatok számát (Mondatszám: 20, 30, 40 vagy 50) és a mondatonkénti várakozási időt "
         u"(Várakozás: 10, 20 vagy 30 másodperc). Beállított idő esetén a \"Következő\" gomb "
         u"melletti sáv az idő múlásával megtelik; ha lejár az idő, a teszt magától a következő "
         u"mondatra lép. A Beállítások > Kezdőpont menüvel a mondatok sorban jönnek, az adott "
         u"helytől kezdve (101: a 101. mondattól); különben véletlenszerűen, de egy teszten belül "
         u"egyik mondat sem jön újra, amíg az összes többi sorra nem került. A beállítások csak "
         u"egy tesztre szólnak: a következő teszt előtt újra meg kell adni őket."},
    {265, u"Válasszon betűt, majd nyomja meg a \"Következő\" gombot vagy az \"Enter\" billentyűt; addig "
         u"a betűt még megváltoztathatja. A teszt nem árulja el, helyes volt-e a válasz, és a betű "
         u"nélkül hagyott mondat hibásnak számít. A teszt a beállított számú mondat után ér véget; "
         u"ha nem adott meg mondatszámot, addig tart, amíg az \"Értékelés\" gombra nem kattint, amit "
         u"bármelyik mondatnál megtehet. Ekkor megjelenik az eredmény: a helyes válaszok száma az "
         u"összes mondat számához képest (például 17/20) és százalékban. Az \"Újra kezd\" gomb új "
         u"tesztet indít, a \"Bezár\" visszavisz a főmenübe."},
    {266, u"Ha valamelyik válasz hibás volt, kattintson az eredmény melletti mondatra, és megnézheti az "
         u"elhibázott mondatokat. Ott nyomja meg a \"Start\" gombot: minden elhibázott mondat újra "
         u"megjelenik azzal a betűvel, amelyet a tesztben választott (Az ön válasza). Próbálja újra az "
         u"a–d billentyűkkel: a zöld vagy a piros mező mutatja, hogy most helyes-e a válasza. A "
         u"\"Megoldás\" megmutatja a helyes választ és azt, hogy miért helyes (a helyes próbálkozás után is megjelenik a magyarázat), a \"Következő\" a következő hibás mondatot hozza, "
         u"az \"Első\", \"Előző\", \"Következő\" és \"Utolsó\" gombokkal pedig előre és hátra léphet. A "
         u"lista minden teszt hibáit megőrzi, amíg nem látta őket: a \"Bezár\" csak azokat a mondatokat "
         u"törli, amelyeket ebben az átnézésben megnézett, és visszavisz a Teszthez; amelyekig nem "
         u"jutott el, a következő átnézésre várnak. Ha a \"Start\" előtt zárja be, semmi sem törlődik. "
         u"Ahol nem választott betűt, vagy lejárt az idő, ott a válasza helyén a \"nincs\" szó áll. "
         u"Minden mondatnál az első új próbálkozása az Ismétléshez is beszámít."},
    {267, u"Billentyűk"},
    {268, u"a, b, c, d\taz A, B, C vagy D válasz kiválasztása\n"
         u"Enter\ta fókuszkeretes gomb megnyomása; a főmenüben OK, válasz után Következő\n"
         u"Tab, Shift+Tab\ta fókuszkeret a következő vagy az előző vezérlőre lép\n"
         u"Szóköz\ta fókuszkeretes gomb megnyomása vagy opció kiválasztása\n"
         u"Alt + betű\tannak a gombnak, opciónak vagy menünek a használata, amelynek ez az aláhúzott "
         u"betűje; az egyes ablakok betűi lent következnek\n"
         u"Nyílbillentyűk, Esc\tmozgás a nyitott menüben (az Enter vagy az aláhúzott betű választ); "
         u"az Esc bezárja a menüt vagy az üzenetet\n"
         u"Fel, Le\tsor kiválasztása egy táblázatban; a Haladás ablakban a gyakorolandó téma\n"
         u"F2\ta mondat felolvasása angolul (gyakorlás és ismétlések)\n"
         u"F1\tez a súgó, bármelyik ablakból"},
    {269, u"Főmenü"},
    // The review finds no failed item to show.
    {200, u"Nincs átnézendő hibás válasz."},
    // What a screen reader says and the answer boxes show.
    {270, u"Jó"},
    {271, u"Rossz"},
    {272, u"Hátralévő másodpercek"},
    {273, u"Válaszok"},
    {274, u"Eredmény"},
    // The task windows' titles.
    {275, u"Gyakorlás"},
    {276, u"Teszt"},
    {277, u"Hibás feleletek"},
    // The main menu's heading over the database in use; About's reviewer line.
    {278, u"Kiválasztott adatbázis:"},
    {279, u"A nyelvi anyagot a Tetraquiz English fejlesztői nézték át."},
    // Spoken when an item's time in a test runs out.
    {280, u"Lejárt az idő"},
    // Why the right filler is right: its caption on the database screen.
    {281, u"Magyarázat:"},
    // The explanation box of a database file that has no place for one.
    {282, u"Ez az adatbázisfájl még magyarázatok nélkül készült, ezért nem tárolhat magyarázatot."},
    // A database file that is damaged or locked by another program; an error no step expected.
    {205, u"Az adatbázisfájl sérült. A Tetraquiz English nem gyakoroltat belőle, és nem is módosítja: cserélje le egy ép példányra."},
    {206, u"Az adatbázisfájlt egy másik program használja. Próbálja újra, amikor az a program már végzett vele."},
    {207, u"Váratlan hiba megszakította ezt a lépést. A program tovább fut."},
    // The learner's copy of the shipped question bank at start: brought up to a new edition, or left alone.
    {370, u"A kérdésbank frissült: %1, %2. A frissítés előtti példányát az adatmappában lévő %3 fájl őrzi."},
    {371, u"1 új mondat"},
    {372, u"%1 új mondat"},
    {373, u"1 mondat megváltozott"},
    {374, u"%1 mondat megváltozott"},
    {375, u"A(z) %1 kérdésbank %2. kiadású, tehát újabb a program saját, %3. kiadású bankjánál. Változatlanul megmarad."},
    {376, u"A(z) %1 kérdésbankot nem sikerült a program új kiadására frissíteni, ezért változatlanul megmaradt. Hogy mi a baja, azt a kérdésbank-eszköz validate parancsa megmondja."},
    // The learner's data folder cannot be made: the program works on the shipped bank, read-only.
    {377, u"A(z) %1 adatmappa nem hozható létre, vagy nem írható. A Tetraquiz English a saját kérdésbankjával dolgozik, de nem változtat rajta: a Gyakorlás működik, de a hibás feleleteket és a teszteredményeket nem lehet megőrizni."},
    // Own items an update moved to new numbers, each as "old → new".
    {406, u"Azok a saját mondatok, amelyek számát az új kiadás használja, új számot kaptak: %1."},
    // The banks by name, and the shuffle link's end sentences.
    {600, u"&Alap"},
    {601, u"Alap"},
    {602, u"&Bővítés"},
    {603, u"Bővítés"},
    {604, u"&Egyéb"},
    {605, u"Vegyes"},
    {606, u"A mondatok sorrendjét nem sikerült megváltoztatni az adatbázisban."},
    // The class report from the learners' hand-in files.
    {700, u"&Osztály eredményei..."},
    {701, u"Az osztály eredményei"},
    {702, u"A leadott fájlok olvasása: %1 / %2"},
    {703, u"%1 tanuló, %2 megválaszolt mondat."},
    {704, u"Kimaradt: %1: %2"},
    {705, u"%1 %2 fájlt adott le: a legújabb számít."},
    {706, u"&Tanulók"},
    {707, u"&Témakörök"},
    {708, u"&Mondatok"},
    {709, u"&Grafikonok"},
    {710, u"Tanuló"},
    {711, u"Tesztek"},
    {712, u"Válaszok"},
    {713, u"% helyes"},
    {714, u"Utoljára aktív"},
    {715, u"Most esedékes"},
    {716, u"Leggyengébb témakör"},
    {717, u"Témakör"},
    {718, u"Gyenge tanulók"},
    {719, u"Mondatok"},
    {720, u"Mondat"},
    {721, u"Könnyűség"},
    {722, u"Megkülönböztetés"},
    {723, u"Kulcs"},
    {724, u"Jelzések"},
    {725, u"túl könnyű"},
    {726, u"túl nehéz"},
    {727, u"nem különböztet meg"},
    {728, u"fordítva különböztet meg: ellenőrizze a kulcsot, vagy van egy második helyes válasz"},
    {729, u"a hibás %1 válasz gyakoribb, mint a kulcs"},
    {730, u"a hibás %1 választ senki sem választotta"},
    {731, u"%1 válasznál kevesebb: nincs jelzés"},
    {732, u"Hány tanuló ér el egy-egy százalékot"},
    {733, u"Helyes válaszok aránya témakörönként"},
    {734, u"Mentés &CSV-ként..."},
    {735, u"&Jegyzéklap mentése..."},
    {736, u"Mentés P&DF-ként..."},
    {737, u"&Gyakorlóbank készítése..."},
    {738, u"Egyetlen, ezzel a kérdésbankkal készült leadott fájl sem olvasható."},
    {739, u"Mentve: %1"},
    {740, u"%1 nem írható."},
    {741, u"%1 gyakorló mondat mentve ide: %2."},
    {742, u"Nincs jelzett mondat és gyenge témakör: még nincs mit gyakorolni."},
    {743, u"PDF-dokumentum"},
    {744, u"CSV (táblázat)"},
    {745, u"%1: %2 %"},
    {746, u"Még nincs teszt."},
    {747, u"%1: %2 (%3 %)"},
    {748, u"%1–%2 %"},
    {749, u"A jelentés csak olvassa az osztály fájljait, egyiket sem módosítja."},
    // About: the information behind the disc, with the licences and where to report problems (%1).
    {378, u"Mi ez?"},
    {379, u"A Tetraquiz English szabad szoftver: a GNU General Public License 3. vagy (választása szerint) bármely későbbi változatának feltételei szerint szabadon másolható, módosítható és továbbadható. A kérdésbank és a képek a Creative Commons Nevezd meg! – Így add tovább! 4.0 licenc szerint másolhatók, módosíthatók és adhatók tovább. A programra semmilyen garancia nem vonatkozik; a részleteket a licencek tartalmazzák.\n\nTelepítve a program a kérdésbank saját példányán dolgozik az Ön adatmappájában, amelyet ez az ablak mutat; ha olyan mappából indítja, amely tartalmazza az adatfájlokat és írható, akkor ott.\n\nA hibákat, valamint a programmal és a nyelvi anyaggal kapcsolatos észrevételeit a projekt hibakövetőjében jelezheti:\n%1"},
    // How-to: the Progress window, and import and export.
    {400, u"A Haladás ablak megmutatja, hogyan sikerültek a tesztjei. Válassza ki a főmenüben, és "
         u"nyomja meg az OK gombot, vagy a Tesztben válassza az Üzemmód > Haladás pontot, vagy "
         u"kattintson a teszt pontszáma alatti sorra. A grafikon minden teszt pontszámát és az utolsó "
         u"öt teszt átlagát mutatja; a tesztek táblázatában ugyanezek a számok állnak. A témák "
         u"táblázata témánként számolja a tesztekben adott válaszait, a leggyengébb témával kezdve; a "
         u"tendencia megmutatja, hány ponttal jobbak (+) vagy rosszabbak (-) a témában adott későbbi "
         u"válaszai a korábbiaknál. Válasszon ki egy témát, és a Gyakorlás gombbal csak azt gyakorolja. "
         u"Az Ismétlés számai megmutatják, hány mondat esedékes most és a következő hét napban, és "
         u"hányat tanult már meg. Az eredményeit a program az adatmappájában őrzi; hogy hol van, azt "
         u"a Súgó > Névjegy mutatja meg."},
    {401, u"Importálás és exportálás"},
    {402, u"A tanárok és a tanulók megoszthatják egymással a mondatokat. A főmenüben az Adatbázis > "
         u"Mondatok importálása... egy fájl mondatait hozzáadja a használt adatbázishoz, az Adatbázis > "
         u"Mondatok exportálása... pedig fájlba írja az adatbázis mondatait. A fájlablakban a fájltípusok "
         u"listájában választhatja ki a formátumot: Moodle XML, GIFT vagy Aiken, ahogy a Moodle írja "
         u"őket, CSV táblázatkezelőhöz, vagy a kérdésbank saját szövege. Importáláskor a program "
         u"megkérdezi, melyik témához tartoznak az új mondatok: ahhoz, amelyet a fájl megad, vagy "
         u"ahhoz, amelyet Ön választ. Ha egy fájlnak akár csak egy sora sem olvasható, semmi sem kerül "
         u"be, és az üzenet felsorolja a javítandó sorokat. A beimportált mondatok ugyanúgy "
         u"megjelennek a Gyakorlásban, a Tesztben és az Ismétlésben, mint a többi."},
    // Import: the topic the new items get, chosen after the file.
    {380, u"Az importált mondatok témája:"},
    {381, u"A fájlban megadott téma (ahol nincs megadva, ott nincs téma)"},
    // Import and export that the database itself stops (not the file chosen).
    {403, u"A mondatokat nem sikerült felvenni az adatbázisba."},
    {404, u"A mondatokat nem sikerült kiolvasni az adatbázisból."},
    // Learners sharing one computer, and the file a learner hands in.
    {500, u"Tanuló:"},
    {501, u"Ta&nuló"},
    {502, u"&Váltás másik tanulóra..."},
    {503, u"Ú&j tanuló felvétele..."},
    {504, u"A tanuló át&nevezése..."},
    {505, u"Tanuló &törlése..."},
    {506, u"Törölt tanuló &helyreállítása..."},
    {507, u"&Eredményeim beadása..."},
    {508, u"Ki tanul most?"},
    {509, u"Az új tanuló neve:"},
    {510, u"%1 új neve:"},
    {511, u"A tanuló neve 1–64 karakter hosszú, és egy sorba fér."},
    {512, u"Már van %1 nevű tanuló."},
    {513, u"Melyik tanulót szeretné törölni?"},
    {514, u"Törli a következő tanulót: %1? Eredményeinek és hibás válaszainak másolata megmarad a(z) %2 mappában, és a Tanuló > Törölt tanuló helyreállítása... menüponttal visszahozható."},
    {515, u"Nem, %1 marad"},
    {516, u"Igen, %1 törlése"},
    {517, u"Melyik tanulót szeretné visszahozni?"},
    {518, u"A tanulók mappáját (%1) nem sikerült módosítani. Semmi sem változott."},
    {519, u"Beadandó eredmények"},
    {520, u"Az eredményei a(z) %1 fájlban vannak. Adja oda a tanárának."},
    {521, u"Az eredményeit nem sikerült ide írni: %1. Semmi sem íródott ki; próbáljon másik mappát."},
    {522, u"A tanulók mappáját (%1) nem sikerült létrehozni: az eredmények a helyükön maradnak, és egy tanuló használja a programot."},
    // The time left spoken, the due review's end, the About credits, the Progress forecast.
    {610, u"Még %1 másodperc"},
    {611, u"Az ismétlés véget ért."},
    {612, u"Átnézett mondatok:"},
    {613, u"Elsőre jó:"},
    {614, u"Elsőre rossz:"},
    {615, u"Betű nélkül hagyva:"},
    {616, u"Továbbra is esedékes:"},
    {617, u"Legközelebb esedékes:"},
    {618, u"Holnap"},
    {619, u"Nincs"},
    {620, u"Következő rekord"},
    {621, u"készítették a Tetraquiz English fejlesztői"},
    {622, u"A Tetraquiz English projekt szabad programja"},
    {623, u"A következő hét napban egy mondat sem válik esedékessé."},
    {660, u"Felolvasás"},
    {661, u"A mondat felolvasása angolul (F2)"},
    {662, u"A felolvasás nem érhető el: nincs telepítve beszédmotor (például a "
         u"qt6-speech-flite-plugin csomag)."},
    {663, u"A felolvasás nem érhető el: a beszédmotornak nincs angol hangja."},
    {664, u"A felolvasás nem érhető el: a beszédmotor nem indult el."},
    {665, u"&Felolvasás"},
    {666, u"A helyes mondat felolvasása &magától"},
    {667, u"Sebesség"},
    {668, u"&Lassú (A2)"},
    {669, u"&Közepes (B1)"},
    {670, u"&Természetes (B2\u2013C1)"},
    {671, u"&Színek"},
    {672, u"A &rendszer szerint"},
    {673, u"&Világos"},
    {674, u"&Sötét"},
    {675, u"Felolvasás és színek"},
    {676, u"A \"Gyakorlás\" formában és mindkét ismétlésben az F2 billentyű vagy a mondat melletti "
         u"hangszórós gomb angolul felolvassa a mondatot: válasz előtt a hiányt a \"blank\" szóval, "
         u"a helyes betű vagy a \"Megoldás\" után a teljes helyes mondatot, majd a látható "
         u"magyarázatot. A Súgó > Felolvasás > A helyes mondat felolvasása magától menüpont a "
         u"helyes mondatot rögtön felolvassa, amint megjelenik; ugyanebben a menüben állítható a "
         u"sebesség: lassú (A2), közepes vagy természetes. A Tesztet a program soha nem olvassa "
         u"fel, a hibás mondatait viszont igen, az utána következő ismétlésben. Ha képernyőolvasó "
         u"fut, a mondat egy pillanatig vár, hogy előbb a helyes vagy helytelen jelzést hallja. "
         u"Beszédmotor nélkül a gomb szürke, és a súgócímkéje megmondja, miért. A Súgó > Színek "
         u"menüben világos vagy sötét megjelenés választható, vagy az asztali környezeté (A "
         u"rendszer szerint)."},
};

} // namespace

// Returns the whole Hungarian table as a TextBlock. The array has internal linkage through the
// unnamed namespace, so this function is the only way other files reach these entries. The array
// also has static storage duration, so any pointers taken from it stay valid for the whole run,
// however long the returned block is kept.
TextBlock hungarianBlock()
{
    // std::begin and std::end span every element the initializer defines, so adding or removing an
    // entry needs no count to be updated anywhere. The braced return builds the TextBlock from
    // that pointer pair. With the array's current contents, the range starts at the entry numbered
    // 0 and ends just past the one numbered 676.
    return {std::begin(texts), std::end(texts)};
}

} // namespace tq::textblocks
