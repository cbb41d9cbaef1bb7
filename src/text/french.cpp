// The French block of the text table (language base 316).
// Entries sit at their text number k; an ampersand marks the access key.
// The letters are the French ones (è, À, à, ê); an older copy of this block
// had them in the wrong code page, where they looked like č, Ŕ, ŕ, ę.

#include "textblocks.h"

namespace tq::textblocks {

namespace {

const TextEntry texts[] = {
    {0, u"&OK"},
    {1, u"&QUITTER"},
    {2, u"Dé&marrage"},
    {3, u"Redé&marrage"},
    {4, u"&Fermer"},
    {5, u"&Suivant"},
    {6, u"So&lution"},
    {7, u"&Début"},
    {8, u"&Précédent"},
    {9, u"Sui&vant"},
    {10, u"F&in"},
    {11, u"Éval&uation"},
    {12, u"&Nouveau"},
    {13, u"&Rechercher"},
    {14, u"Rechercher &suivant"},
    {15, u"&Effacer"},
    {16, u"A&nnuler"},
    // Database files that are missing, foreign, empty or read-only.
    {17, u"Le fichier de la base de données des questions est introuvable ou illisible."},
    // The same, naming the file looked for and its folder.
    {405, u"Le fichier de la base de données des questions %1 est introuvable dans le dossier %2, ou il est illisible."},
    {18, u"Ce fichier n'est pas une base de données de questions de Tetraquiz English."},
    {19, u"Il n'y a aucune phrase à travailler dans cette sélection."},
    {20, u"La base de données des questions ne contient aucune phrase."},
    {21, u"Les erreurs ne peuvent pas être enregistrées, car il est impossible d'écrire dans le fichier de la base de données. Le test continue."},
    {22, u"Impossible d'écrire dans le fichier de la base de données."},
    {25, u"&Aide"},
    {26, u"Ac&tivités"},
    {27, u"&Options"},
    {28, u"&Langue de travail..."},
    {29, u"&Comment ..."},
    {30, u"&À propos de ..."},
    {31, u"&Exercice"},
    {32, u"&Test"},
    {33, u"&Base de données"},
    {34, u"&Paramètres..."},
    {35, u"&Nombre de phrases..."},
    {36, u"&Secondes d'attente..."},
    {37, u"Ni&veau..."},
    {38, u"Point de &départ..."},
    {39, u"&Options"},
    {40, u"&Polices..."},
    {41, u"S&ujet"},
    {42, u"&Verbes"},
    {43, u"Tem&ps verbaux"},
    {44, u"Ver&bes auxiliaires"},
    {45, u"Structures &factitives"},
    {46, u"Verbes auxiliaires &modaux"},
    {47, u"Infinitif/&Gerondif/Participe"},
    {48, u"Verbes ave&c des particules"},
    {49, u"&Lexique"},
    {50, u"Nom&s"},
    {51, u"&Adjectives"},
    {52, u"A&dverbes"},
    {53, u"&Quantité"},
    {54, u"Con&jonctions"},
    {55, u"Pr&onoms"},
    {56, u"Préposi&tions"},
    {57, u"&Négation"},
    {58, u"Ordr&e des mots"},
    {59, u"Tourn&ures"},
    {60, u"Activités:"},
    {61, u"Niveau:"},
    {62, u"Sujet:"},
    {63, u"Solution:"},
    {64, u"Propos&ition conditionnelle"},
    {65, u"Tetraquiz English"},
    {66, u"Erreurs"},
    {67, u"Votre choix a été:"},
    {68, u"Fiche:"},
    {74, u"Si vous voulez changer l'ordre des fiches (des phrases) dans la base de données, cliquez ici."},
    {75, u"L'ordre des fiches dans la base de données a été changé."},
    {76, u"Si vous voulez voir le numéro d'ordre de la fiche active, cliquez ici."},
    {77, u"C'est la dernière fiche:"},
    {78, u"C'est la première fiche."},
    {79, u"Cette fiche n'existe pas. Pressez \"Enter\" ou cliquez de nouveau sur le bouton \"Suivant\"."},
    {80, u"Vous venez d'atteindre la dernière fiche. À moins que vous ne changiez d'option (Options: Niveau/Sujet/Point de départ) ou d'activité (Activité: Test), ou vous ne quittiez cette activité (Fermer), on va recommencer l'exercice par la première fiche."},
    {81, u"C'est la fiche numéro:"},
    {82, u"Il n'y a pas de phrases sur ce sujet. Choisissez un autre.."},
    {83, u"Si vous voulez voir vos erreurs, cliquez ici."},
    {84, u"Vous venez d'atteindre la dernière fiche."},
    {85, u"Cette fiche n'existe pas."},
    {86, u"Rechercher: (On peut rechercher sur les champs suivants: sorszam, a, b, c, d, felelet1, felelet2; le texte cherché -- à moins qu'il ne soit le numéro d'ordre de la fiche -- doit être mis entre gillemets.)"},
    {87, u"Auteur:"},
    {88, u"Si vous voulez des informations complémentaires sur le logiciel, cliquez ici:"},
    {89, u"À propos de"},
    {90, u"Propositions &rélatives"},
    {91, u"Voi&x passive"},
    {92, u"Propositions indirectes"},
    {93, u"Structures comparatives"},
    // Import and export of items (the main menu's database menu).
    {220, u"&Importer des phrases..."},
    {221, u"E&xporter des phrases..."},
    {222, u"Phrases importées : %1."},
    {223, u"Aucune phrase n'a été importée. Corrigez ces lignes et importez le fichier à nouveau :"},
    {224, u"Phrases exportées : %1."},
    {225, u"Impossible de lire le fichier."},
    {226, u"Impossible d'écrire le fichier."},
    {227, u"Remarques :"},
    {228, u"Tous les fichiers pris en charge"},
    {229, u"Texte de la banque de questions"},
    {230, u"Le type de ce fichier ne peut pas être déterminé. Choisissez son type dans la liste des types de fichiers et réessayez."},
    {231, u"... et %1 de plus."},
    // Progress over time: the results store and the Progress window.
    {235, u"&Progrès"},
    {236, u"Progrès"},
    {237, u"Si vous voulez voir vos progrès, cliquez ici."},
    {238, u"Vous n'avez pas encore passé de test. Le graphique se remplit au fil des tests."},
    {239, u"Vos résultats ne peuvent pas être enregistrés, car il est impossible d'écrire dans le fichier des résultats. Le test continue."},
    {240, u"Le fichier des résultats ne peut pas être lu."},
    {241, u"Tests passés:"},
    {242, u"Phrases traitées:"},
    {243, u"Jours d'entraînement d'affilée:"},
    {244, u"Résultat (%)"},
    {245, u"Moyenne des cinq derniers (%)"},
    {246, u"Test"},
    {247, u"Date"},
    {248, u"Sujet"},
    {249, u"Traitées"},
    {250, u"Justes (%)"},
    {251, u"Tendance"},
    {252, u"&S'entraîner"},
    {253, u"Autres phrases"},
    {254, u"Vos tests"},
    {255, u"Sujets, du plus faible au plus fort"},
    {256, u"Graphique du résultat de chaque test et de la moyenne des cinq derniers tests. Le tableau de vos tests contient les mêmes chiffres."},
    {257, u"Tendance: le pourcentage de bonnes réponses parmi vos réponses récentes sur le sujet moins celui des précédentes, en points; affichée à partir de quatre réponses."},
    {258, u"Choisissez un sujet, puis appuyez sur S'entraîner."},
    {259, u"Bonnes réponses"},
    // The spaced review: the main menu's Review task, its window, the Progress figures.
    {320, u"&Révision"},
    {321, u"Révision"},
    {322, u"Aucune phrase n'est à réviser."},
    {323, u"1 phrase est à réviser."},
    {324, u"%1 phrases sont à réviser."},
    {325, u"Rien n'est à réviser pour le moment. Les phrases auxquelles vous répondez reviennent ici quand il est temps de les revoir."},
    {326, u"aucune (pas de lettre choisie)"},
    {327, u"Vos réponses ne sont pas mémorisées, car il est impossible d'écrire dans le fichier des résultats. Vous pouvez continuer."},
    {328, u"À réviser maintenant\u00a0:"},
    {329, u"À réviser dans les 7 prochains jours\u00a0:"},
    {330, u"Phrases apprises\u00a0:"},
    {331, u"Phrases en cours d'apprentissage\u00a0:"},
    {332, u"Phrases à réviser, jour par jour"},
    {333, u"Graphique des phrases à réviser chacun des sept prochains jours, à commencer par aujourd'hui."},
    {334, u"Aujourd'hui"},
    {335, u"Révision vous présente de nouveau les phrases auxquelles vous avez déjà répondu, chacune au "
         u"moment où il faut la revoir. Le programme retient votre première réponse à chaque phrase, en "
         u"Exercice, en Test, dans les erreurs et en Révision même\u00a0: une phrase manquée est de "
         u"nouveau à réviser aussitôt\u00a0; une phrase réussie revient au bout de quelques jours, et "
         u"après chaque nouvelle bonne réponse l'attente s'allonge, jusqu'à un an au plus. Le menu "
         u"principal indique combien de phrases sont à réviser maintenant\u00a0; choisissez Révision et "
         u"appuyez sur OK pour les parcourir, en commençant par la plus en retard. Pour chaque phrase, "
         u"vous voyez aussitôt si la lettre choisie est juste\u00a0; Solution affiche la réponse, "
         u"Suivant amène la phrase suivante et Fermer vous ramène au menu principal. La fenêtre Progrès "
         u"montre ce qui sera à réviser dans les sept prochains jours et combien de phrases vous avez "
         u"apprises (celles dont la prochaine révision est dans trois semaines ou plus)."},
    {215, u"Dossier des données:"},   // About: the folder of the database files in use
    // How-to: caption, paragraphs, keyboard card.
    {260, u"Comment utiliser Tetraquiz English"},
    {261, u"Tetraquiz English propose trois activités\u00a0: Exercice, Test et Révision. Choisissez-en une dans le "
         u"menu principal et appuyez sur OK. Chaque question est une phrase anglaise avec un blanc "
         u"et quatre propositions pour le remplir, de A à D. Pour répondre, appuyez sur la touche "
         u"a, b, c ou d, ou cliquez sur le petit cercle devant la lettre."},
    {262, u"Dans Exercice, il n'y a ni limite de temps ni score. Appuyez sur Démarrage pour voir la "
         u"première phrase. Dès que vous choisissez une lettre, un carré vert (juste) ou rouge "
         u"(faux) s'allume à côté des lettres\u00a0; vous pouvez choisir de nouveau autant de fois que "
         u"vous voulez. Solution affiche la phrase entière et la bonne lettre et, en dessous, une ou deux phrases "
         u"qui expliquent pourquoi cette réponse est la bonne\u00a0; choisir la bonne lettre affiche "
         u"aussi cette explication. Suivant, ou Entrée "
         u"après votre réponse, amène la phrase suivante. Fermer vous ramène au menu principal\u00a0; "
         u"Activités > Test vous fait passer au Test."},
    {263, u"Si vous appuyez tout de suite sur Démarrage, chaque phrase est tirée au hasard dans "
         u"toute la base de données\u00a0; une phrase peut donc revenir plusieurs fois. Pour parcourir "
         u"les phrases dans l'ordre, choisissez à tout moment un sujet (Options > Sujet) ou un "
         u"niveau (Options > Niveau), ou bien un point de départ (Options > Point de départ) "
         u"avant Démarrage. Dans l'ordre, les boutons Début, Précédent, Suivant et Fin avancent "
         u"et reculent, après un sujet ou un niveau le compteur en haut à droite indique où vous "
         u"en êtes, et après la dernière phrase l'exercice reprend à la première. Un point de "
         u"départ est une place dans cet ordre\u00a0: 101 commence par la 101e phrase\u00a0; choisi après "
         u"un sujet ou un niveau, il compte à l'intérieur de celui-ci. Le menu propose des points "
         u"sur toute la base de données, quelle que soit sa taille."},
    {264, u"Dans Test, vous pouvez choisir avant Démarrage, dans Options > Paramètres, le nombre "
         u"de phrases (20, 30, 40 ou 50) et le temps accordé à chaque phrase (10, 20 ou 30 "
         u"secondes). Avec un temps choisi, une barre à côté du bouton Suivant se remplit à "
         u"mesure que le temps passe\u00a0; quand il est écoulé, le test passe tout seul à la phrase "
         u"suivante. Options > Point de départ fait venir les phrases dans l'ordre à partir de "
         u"cette place (101\u00a0: dès la 101e phrase)\u00a0; sinon elles sont tirées au hasard, et aucune "
         u"ne revient dans un test avant que toutes les autres soient passées. Ces choix ne "
         u"valent que pour un test\u00a0: refaites-les avant le suivant."},
    {265, u"Choisissez une lettre, puis appuyez sur Suivant ou sur Entrée\u00a0; jusque-là, vous pouvez "
         u"changer de lettre. Le test ne dit pas si la réponse est juste, et une phrase laissée "
         u"sans lettre compte comme une erreur. Le test se termine après le nombre de phrases "
         u"choisi\u00a0; si vous n'en avez choisi aucun, il continue jusqu'à ce que vous appuyiez sur "
         u"Évaluation, ce que vous pouvez faire à n'importe quelle phrase. Le score affiche alors "
         u"vos bonnes réponses sur le total (par exemple 17/20) et en pourcentage. Redémarrage "
         u"lance un nouveau test\u00a0; Fermer vous ramène au menu principal."},
    {266, u"Si une réponse était fausse, cliquez sur la phrase à côté du score pour voir vos erreurs. "
         u"Appuyez alors sur Démarrage\u00a0: chaque phrase manquée revient avec la lettre que vous "
         u"aviez choisie dans le test (Votre choix a été). Essayez de nouveau avec les touches a à "
         u"d\u00a0: le carré vert ou rouge indique si vous avez juste cette fois. Solution affiche la "
         u"réponse et pourquoi elle est juste (une réponse juste l'affiche aussi), Suivant amène l'erreur suivante, et les boutons Début, Précédent, Suivant et Fin "
         u"avancent et reculent. La liste garde les erreurs de tous les tests jusqu'à ce que vous les "
         u"ayez vues\u00a0: Fermer n'efface que les phrases qui vous ont été montrées pendant cette "
         u"révision et vous ramène au Test\u00a0; celles que vous n'avez pas atteintes attendent la "
         u"prochaine révision. Fermer avant Démarrage n'efface rien. Si vous n'aviez choisi aucune "
         u"lettre ou si le temps était écoulé, votre choix s'affiche comme «\u00a0aucune\u00a0». Votre "
         u"premier nouvel essai sur chaque phrase compte aussi pour l'activité Révision."},
    {267, u"Touches"},
    {268, u"a, b, c, d\tchoisir la réponse A, B, C ou D\n"
         u"Entrée\tappuyer sur le bouton qui a le cadre de focus\u00a0; dans le menu principal OK, après "
         u"une réponse Suivant\n"
         u"Tab, Maj+Tab\tdéplacer le cadre de focus vers l'élément suivant ou précédent\n"
         u"Espace\tappuyer sur le bouton ou choisir l'option qui a le cadre de focus\n"
         u"Alt + lettre\tappuyer sur le bouton, choisir l'option ou ouvrir le menu dont c'est la "
         u"lettre soulignée\u00a0; les lettres de chaque fenêtre suivent\n"
         u"Flèches, Échap\tse déplacer dans un menu ouvert (Entrée ou la lettre soulignée choisit)\u00a0; "
         u"Échap ferme le menu ou un message\n"
         u"Haut, Bas\tchoisir une ligne d'un tableau\u00a0; dans Progrès, le thème à travailler\n"
         u"F2\tlire la phrase à voix haute en anglais (exercice et révisions)\n"
         u"F1\touvrir cette aide depuis n'importe quelle fenêtre"},
    {269, u"Menu principal"},
    // The review finds no failed item to show.
    {200, u"Il n'y a aucune erreur à revoir."},
    // What a screen reader says and the answer boxes show.
    {270, u"Juste"},
    {271, u"Faux"},
    {272, u"Secondes restantes"},
    {273, u"Réponses"},
    {274, u"Score"},
    // The task windows' titles.
    {275, u"Exercice"},
    {276, u"Test"},
    {277, u"Erreurs"},
    // The main menu's heading over the database in use; About's reviewer line.
    {278, u"Base de données choisie:"},
    {279, u"Le contenu linguistique a été relu par les développeurs de Tetraquiz English."},
    // Spoken when an item's time in a test runs out.
    {280, u"Le temps est écoulé"},
    // Why the right filler is right: its caption on the database screen.
    {281, u"Explication:"},
    // The explanation box of a database file that has no place for one.
    {282, u"Ce fichier de base de données date d'avant les explications et ne peut pas en contenir."},
    // A database file that is damaged or locked by another program; an error no step expected.
    {205, u"Le fichier de la base de données est endommagé. Tetraquiz English ne s'en sert pas pour les exercices et ne le modifie pas\u00a0: remplacez-le par une copie intacte."},
    {206, u"Le fichier de la base de données est utilisé par un autre programme. Réessayez quand ce programme aura fini de s'en servir."},
    {207, u"Une erreur inattendue a interrompu cette étape. Le programme continue."},
    // The learner's copy of the shipped question bank at start: brought up to a new edition, or left alone.
    {370, u"La banque de questions a été mise à jour\u00a0: %1, %2. Le fichier %3 du dossier des données garde votre copie telle qu'elle était avant."},
    {371, u"1 nouvelle phrase"},
    {372, u"%1 nouvelles phrases"},
    {373, u"1 phrase modifiée"},
    {374, u"%1 phrases modifiées"},
    {375, u"Votre banque de questions %1 est de l'édition %2, plus récente que l'édition %3 fournie avec ce programme. Elle est conservée telle quelle."},
    {376, u"Votre banque de questions %1 n'a pas pu être mise à jour vers la nouvelle édition du programme\u00a0; elle est donc conservée telle qu'elle était. La commande validate de l'outil de la banque indique ce qui ne va pas."},
    // The learner's data folder cannot be made: the program works on the shipped bank, read-only.
    {377, u"Le dossier des données %1 ne peut pas être créé ou n'est pas accessible en écriture. Tetraquiz English travaille sur sa propre banque de questions sans la modifier\u00a0: l'Exercice fonctionne, mais les erreurs et les résultats des tests ne peuvent pas être enregistrés."},
    // Own items an update moved to new numbers, each as "old → new".
    {406, u"Vos propres phrases dont la nouvelle édition utilise les numéros ont reçu un nouveau numéro\u00a0: %1."},
    // The banks by name, and the shuffle link's end sentences.
    {600, u"&Base"},
    {601, u"Base"},
    {602, u"&Extension"},
    {603, u"Extension"},
    {604, u"&Autres"},
    {605, u"Autres"},
    {606, u"L'ordre des fiches dans la base de données n'a pas pu être changé."},
    // The class report from the learners' hand-in files.
    {700, u"Résultats de la &classe..."},
    {701, u"Résultats de la classe"},
    {702, u"Lecture des fichiers remis\u00a0: %1 sur %2"},
    {703, u"%1 élèves, %2 phrases répondues."},
    {704, u"Écarté\u00a0: %1\u00a0: %2"},
    {705, u"%1 a remis %2 fichiers\u00a0: le plus récent compte."},
    {706, u"É&lèves"},
    {707, u"&Thèmes"},
    {708, u"&Phrases"},
    {709, u"&Graphiques"},
    {710, u"Élève"},
    {711, u"Tests"},
    {712, u"Réponses"},
    {713, u"% justes"},
    {714, u"Dernière activité"},
    {715, u"À revoir maintenant"},
    {716, u"Thème le plus faible"},
    {717, u"Thème"},
    {718, u"Élèves faibles"},
    {719, u"Phrases"},
    {720, u"Phrase"},
    {721, u"Facilité"},
    {722, u"Discrimination"},
    {723, u"Clé"},
    {724, u"Signalements"},
    {725, u"trop facile"},
    {726, u"trop difficile"},
    {727, u"ne discrimine pas"},
    {728, u"discrimine à l'envers\u00a0: vérifiez la clé, ou une seconde bonne réponse"},
    {729, u"l'option fausse %1 est plus choisie que la clé"},
    {730, u"personne n'a choisi l'option fausse %1"},
    {731, u"moins de %1 réponses\u00a0: pas de signalement"},
    {732, u"Combien d'élèves ont chaque pourcentage de réussite"},
    {733, u"Pourcentage de réussite par thème"},
    {734, u"Enregistrer en &CSV..."},
    {735, u"Enregistrer la feuille de &notes..."},
    {736, u"Enregistrer en P&DF..."},
    {737, u"Créer une banque d'&entraînement..."},
    {738, u"Aucun fichier remis fait avec cette banque de questions n'a pu être lu."},
    {739, u"Enregistré\u00a0: %1"},
    {740, u"Impossible d'écrire %1."},
    {741, u"%1 phrases d'entraînement enregistrées dans %2."},
    {742, u"Aucune phrase signalée, aucun thème faible\u00a0: rien à travailler pour l'instant."},
    {743, u"Document PDF"},
    {744, u"CSV (tableur)"},
    {745, u"%1\u00a0: %2\u00a0%"},
    {746, u"Pas encore de test."},
    {747, u"%1\u00a0: %2 (%3\u00a0%)"},
    {748, u"de %1 à %2\u00a0%"},
    {749, u"Le rapport lit les fichiers de la classe et n'en modifie aucun."},
    // About: the information behind the disc, with the licences and where to report problems (%1).
    {378, u"Qu'est-ce que c'est\u00a0?"},
    {379, u"Tetraquiz English est un logiciel libre\u00a0: vous pouvez le copier, le modifier et le redistribuer selon les termes de la Licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure. La banque de questions et les images peuvent être copiées, modifiées et redistribuées selon la licence Creative Commons Attribution - Partage dans les mêmes conditions 4.0. Le programme est fourni sans aucune garantie\u00a0; les licences en donnent le détail.\n\nInstallé, le programme travaille sur votre propre copie de la banque de questions, dans votre dossier des données, que cette fenêtre indique\u00a0; lancé depuis un dossier qui contient les fichiers de données et où l'on peut écrire, il travaille là.\n\nSignalez les problèmes, et vos remarques sur le programme et le contenu linguistique, dans le gestionnaire de tickets du projet\u00a0:\n%1"},
    // How-to: the Progress window, and import and export.
    {400, u"Progrès montre comment se sont passés vos tests. Choisissez-le dans le menu principal et "
         u"appuyez sur OK, ou, dans le Test, choisissez Activités > Progrès, ou cliquez sur la ligne "
         u"sous le score d'un test. Le graphique montre votre score à chaque test et la moyenne de vos "
         u"cinq derniers tests\u00a0; le tableau de vos tests donne les mêmes chiffres. Le tableau des "
         u"sujets compte vos réponses aux tests sujet par sujet, du plus faible au plus fort\u00a0; sa "
         u"tendance indique de combien de points vos réponses récentes sur un sujet sont meilleures "
         u"(+) ou moins bonnes (-) que les précédentes. Choisissez un sujet et appuyez sur "
         u"S'entraîner pour travailler ce seul sujet. Les chiffres de la Révision indiquent combien de "
         u"phrases sont à revoir maintenant et dans les sept prochains jours, et combien vous en avez "
         u"appris. Vos résultats sont gardés dans votre dossier des données, qu'indique Aide > À "
         u"propos de."},
    {401, u"Importer et exporter"},
    {402, u"Professeurs et élèves peuvent partager des phrases. Dans le menu principal, Base de "
         u"données > Importer des phrases... ajoute les phrases d'un fichier à la base de données "
         u"utilisée, et Base de données > Exporter des phrases... écrit ses phrases dans un fichier. "
         u"Dans la fenêtre des fichiers, la liste des types de fichiers choisit le format\u00a0: Moodle "
         u"XML, GIFT ou Aiken, tels que Moodle les écrit, CSV pour un tableur, ou le texte propre à la "
         u"banque de questions. À l'importation, le programme demande à quel sujet appartiennent les "
         u"nouvelles phrases\u00a0: celui que donne le fichier, ou celui que vous choisissez. Si une "
         u"seule ligne du fichier ne peut pas être lue, rien n'est importé, et le "
         u"message indique chaque ligne à corriger. Les phrases importées apparaissent dans "
         u"l'Exercice, le Test et la Révision comme toutes les autres."},
    // Import: the topic the new items get, chosen after the file.
    {380, u"Thème des phrases importées\u00a0:"},
    {381, u"Le thème indiqué par le fichier (aucun là où il n'en indique pas)"},
    // Import and export that the database itself stops (not the file chosen).
    {403, u"Les phrases n'ont pas pu être ajoutées à la base de données."},
    {404, u"Les phrases n'ont pas pu être lues dans la base de données."},
    // Learners sharing one computer, and the file a learner hands in.
    {500, u"Élève\u00a0:"},
    {501, u"É&lève"},
    {502, u"&Changer d'élève..."},
    {503, u"&Ajouter un élève..."},
    {504, u"&Renommer cet élève..."},
    {505, u"Re&tirer un élève..."},
    {506, u"Réta&blir un élève retiré..."},
    {507, u"Remettre &mes résultats..."},
    {508, u"Qui apprend maintenant\u00a0?"},
    {509, u"Nom du nouvel élève\u00a0:"},
    {510, u"Nouveau nom de %1\u00a0:"},
    {511, u"Le nom d'un élève compte de 1 à 64 caractères, sur une seule ligne."},
    {512, u"Il y a déjà un élève nommé %1."},
    {513, u"Quel élève voulez-vous retirer\u00a0?"},
    {514, u"Retirer %1\u00a0? Une copie de ses résultats et de ses erreurs est gardée dans le dossier %2, et Élève > Rétablir un élève retiré... la rétablit."},
    {515, u"Non, garder %1"},
    {516, u"Oui, retirer %1"},
    {517, u"Quel élève voulez-vous rétablir\u00a0?"},
    {518, u"Le dossier des élèves %1 n'a pas pu être modifié. Rien n'a changé."},
    {519, u"Résultats à remettre"},
    {520, u"Vos résultats sont dans le fichier %1. Remettez-le à votre professeur."},
    {521, u"Vos résultats n'ont pas pu être écrits dans %1. Rien n'a été écrit\u00a0; essayez un autre dossier."},
    {522, u"Le dossier des élèves %1 n'a pas pu être créé\u00a0: les résultats restent où ils étaient, et un seul élève utilise le programme."},
    // The time left spoken, the due review's end, the About credits, the Progress forecast.
    {610, u"Plus que %1\u00a0secondes"},
    {611, u"La révision est terminée."},
    {612, u"Phrases revues\u00a0:"},
    {613, u"Justes du premier coup\u00a0:"},
    {614, u"Fausses du premier coup\u00a0:"},
    {615, u"Sans lettre choisie\u00a0:"},
    {616, u"Encore à réviser maintenant\u00a0:"},
    {617, u"Prochaine révision\u00a0:"},
    {618, u"Demain"},
    {619, u"Aucune"},
    {620, u"Fiche suivante"},
    {621, u"par les développeurs de Tetraquiz English"},
    {622, u"Un logiciel libre du projet Tetraquiz English"},
    {623, u"Aucune phrase n'est à réviser dans les sept prochains jours."},
    {660, u"Lire à voix haute"},
    {661, u"Lire la phrase à voix haute en anglais (F2)"},
    {662, u"La lecture à voix haute n'est pas disponible\u00a0: aucun moteur de synthèse vocale "
         u"n'est installé (par exemple qt6-speech-flite-plugin)."},
    {663, u"La lecture à voix haute n'est pas disponible\u00a0: le moteur de synthèse vocale n'a pas "
         u"de voix anglaise."},
    {664, u"La lecture à voix haute n'est pas disponible\u00a0: le moteur de synthèse vocale n'a pas "
         u"pu démarrer."},
    {665, u"Lecture à &voix haute"},
    {666, u"Lire la bonne phrase &automatiquement"},
    {667, u"Vitesse"},
    {668, u"&Lente (A2)"},
    {669, u"&Modérée (B1)"},
    {670, u"&Naturelle (B2\u2013C1)"},
    {671, u"C&ouleurs"},
    {672, u"&Système"},
    {673, u"&Clair"},
    {674, u"S&ombre"},
    {675, u"Écoute et couleurs"},
    {676, u"Dans Exercice et dans les deux révisions, F2 ou le bouton au haut-parleur à côté de la "
         u"phrase lit la phrase à voix haute en anglais\u00a0: avant votre réponse, avec le mot "
         u"\u00ab\u00a0blank\u00a0\u00bb pour le blanc\u00a0; après la bonne lettre ou Solution, la "
         u"bonne phrase entière puis l'explication affichée. Aide > Lecture à voix haute > Lire la "
         u"bonne phrase automatiquement lit la bonne phrase dès qu'elle apparaît\u00a0; le même "
         u"menu règle la vitesse\u00a0: lente pour A2, modérée ou naturelle. Un test n'est jamais "
         u"lu à voix haute\u00a0; ses questions manquées le sont, dans la révision qui suit. Quand "
         u"un lecteur d'écran fonctionne, la phrase attend un instant pour que vous entendiez "
         u"d'abord juste ou faux. Sans moteur de synthèse vocale, le bouton est grisé et son "
         u"info-bulle dit pourquoi. Aide > Couleurs choisit l'aspect clair ou sombre, ou celui du "
         u"bureau (Système)."},
};

} // namespace

// Returns the French entries as a TextBlock that spans the whole array in the order written, built
// the same way as the English block. The array has internal linkage and static storage, so it
// outlives every call.
TextBlock frenchBlock()
{
    // std::begin and std::end take the bounds from the array's type, so the length of the block
    // follows any entry added or removed.
    return {std::begin(texts), std::end(texts)};
}

} // namespace tq::textblocks
