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
    {6, u"S&olution"},
    {7, u"&Début"},
    {8, u"&Précédent"},
    {9, u"Sui&vant"},
    {10, u"&Fin"},
    {11, u"Éval&uation"},
    {12, u"&Nouveau"},
    {13, u"&Rechercher"},
    {14, u"Rechercher suivan&t"},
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
    {38, u"&Point de départ..."},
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
    {64, u"Proposi&tion conditionnelle"},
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
