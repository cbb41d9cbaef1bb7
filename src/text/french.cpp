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
    {35, u"&Nombre des phrases..."},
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
    {74, u"Si vous voulez changer l'ordre des fiches (des phrases) dans la base de données, cliquez içi."},
    {75, u"L'ordre des fiches dans la base de données a été changé."},
    {76, u"Si vous voulez voir le numéro d'ordre de la fiche active, cliquez içi."},
    {77, u"C'est la dernière fiche:"},
    {78, u"C'est la première fiche."},
    {79, u"Cette fiche n'existe pas. Pressez \"Enter\" ou cliquez de nouveau sur le bouton \"Suivant\"."},
    {80, u"Vous venez d'atteindre la dernière fiche. À moins que vous ne changiez d'option (Options: Niveau/Sujet/Point de départ) ou d'activité (Activité: Test), ou vous ne quittiez cette activité (Fermer), on va recommencer l'exercice par la première fiche."},
    {81, u"C'est la fiche numéro:"},
    {82, u"Il n'y a pas de phrases sur ce sujet. Choisissez un autre.."},
    {83, u"Si vous voulez voir vos erreurs, cliquez içi."},
    {84, u"Vous venez d'atteindre la dernière fiche."},
    {85, u"Cette fiche n'existe pas."},
    {86, u"Rechercher: (On peut rechercher sur les champs suivants: sorszam, a, b, c, d, felelet1, felelet2; le texte cherché -- à moins qu'il ne soit le numéro d'ordre de la fiche -- doit être mis entre gillemets.)"},
    {87, u"Auteur:"},
    {88, u"Si vous voulez des information complémentaires sur le logiciel, cliquez içi:"},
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
    {215, u"Dossier des données:"},   // About: the folder of the database files in use
    // How-to: caption, paragraphs, keyboard card.
    {260, u"Comment utiliser Tetraquiz English"},
    {261, u"Tetraquiz English propose deux activités\u00a0: Exercice et Test. Choisissez-en une dans le "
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
         u"les phrases dans l'ordre, choisissez un sujet (Options > Sujet) ou un point de départ "
         u"(Options > Point de départ) avant Démarrage, ou bien un sujet ou un niveau (Options > "
         u"Niveau) à tout moment après\u00a0; un niveau choisi avant Démarrage ne change rien à l'ordre "
         u"au hasard. Dans l'ordre, les boutons Début, Précédent, Suivant et Fin avancent et "
         u"reculent, après un sujet ou un niveau le compteur en haut à droite indique où vous en "
         u"êtes, et après la dernière phrase l'exercice reprend à la première. Un point de départ "
         u"plus élevé commence plus loin dans l'ordre\u00a0; choisi après un sujet, il reste dans ce "
         u"sujet."},
    {264, u"Dans Test, vous pouvez choisir avant Démarrage, dans Options > Paramètres, le nombre de "
         u"phrases (20, 30, 40 ou 50) et le temps accordé à chaque phrase (10, 20 ou 30 secondes). "
         u"Avec un temps choisi, une barre à côté du bouton Suivant se remplit à mesure que le "
         u"temps passe\u00a0; quand il est écoulé, le test passe tout seul à la phrase suivante. Options "
         u"> Point de départ fait venir les phrases dans l'ordre\u00a0; sinon elles sont tirées au "
         u"hasard et peuvent se répéter. Ces choix ne valent que pour un test\u00a0: refaites-les avant "
         u"le suivant."},
    {265, u"Choisissez une lettre, puis appuyez sur Suivant ou sur Entrée\u00a0; jusque-là, vous pouvez "
         u"changer de lettre. Le test ne dit pas si la réponse est juste, et une phrase laissée "
         u"sans lettre compte comme une erreur. Le test se termine après le nombre de phrases "
         u"choisi\u00a0; si vous n'en avez choisi aucun, il continue jusqu'à ce que vous appuyiez sur "
         u"Évaluation, ce que vous pouvez faire à n'importe quelle phrase. Le score affiche alors "
         u"vos bonnes réponses sur le total (par exemple 17/20) et en pourcentage. Redémarrage "
         u"lance un nouveau test\u00a0; Fermer vous ramène au menu principal."},
    {266, u"Si une réponse était fausse, cliquez sur la phrase à côté du score pour voir vos "
         u"erreurs. Appuyez alors sur Démarrage\u00a0: chaque phrase manquée revient avec la lettre que "
         u"vous aviez choisie dans le test (Votre choix a été). Essayez de nouveau avec les touches "
         u"a à d\u00a0: le carré vert ou rouge indique si vous avez juste cette fois. Solution affiche "
         u"la réponse et pourquoi elle est juste (une réponse juste l'affiche aussi), Suivant amène l'erreur suivante, et les boutons Début, Précédent, Suivant et "
         u"Fin avancent et reculent. La liste rassemble les erreurs de tous les tests depuis la "
         u"dernière révision\u00a0; une fois que vous l'avez parcourue, Fermer la vide et vous ramène au "
         u"Test."},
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
    // Why the right filler is right: its caption on the database screen.
    {278, u"Explication:"},
    // The explanation box of a database file that has no place for one.
    {279, u"Ce fichier de base de données date d'avant les explications et ne peut pas en contenir."},
    // A database file that is damaged or locked by another program; an error no step expected.
    {205, u"Le fichier de la base de données est endommagé. Tetraquiz English ne s'en sert pas pour les exercices et ne le modifie pas : remplacez-le par une copie intacte."},
    {206, u"Le fichier de la base de données est utilisé par un autre programme. Réessayez quand ce programme aura fini de s'en servir."},
    {207, u"Une erreur inattendue a interrompu cette étape. Le programme continue."},
};

} // namespace

TextBlock frenchBlock()
{
    return {std::begin(texts), std::end(texts)};
}

} // namespace tq::textblocks
