// The English block of the text table (language base 16).
// Entries sit at their text number k; an ampersand marks the access key.

#include "textblocks.h"

namespace tq::textblocks {

namespace {

// Each entry pairs a text number with a UTF-16 literal. The entries follow the order of the
// source, not of the numbers: 405 follows 17, 215 follows 335 and 200 follows 269. Some numbers
// are skipped, such as 23, 24 and 69 to 73. The compiler joins adjacent u"..." literals, as in 261
// or 335, into one entry. The access key is the letter after the '&', so "&Next" (5) yields 'N'
// and "Ne&xt" (9) yields 'X'. In 268, \n ends each row of the keyboard card and \t divides the key
// from what it does.
const TextEntry texts[] = {
    {0, u"&OK"},
    {1, u"&EXIT"},
    {2, u"&Start"},
    {3, u"Re&start"},
    {4, u"&Close"},
    {5, u"&Next"},
    {6, u"S&olution"},
    {7, u"&First"},
    {8, u"&Previous"},
    {9, u"Ne&xt"},
    {10, u"&Last"},
    {11, u"E&valuation"},
    {12, u"Ne&w"},
    {13, u"Fin&d first"},
    {14, u"F&ind next"},
    {15, u"Del&ete"},
    {16, u"C&ancel"},
    // Database files that are missing, foreign, empty or read-only.
    {17, u"The question database file is missing or cannot be read."},
    // The same, naming the file looked for and its folder.
    {405, u"The question database file %1 is missing from the folder %2 or cannot be read."},
    {18, u"This file is not a question database of Tetraquiz English."},
    {19, u"There are no items to practise in this selection."},
    {20, u"The question database holds no items."},
    {21, u"The failed items cannot be saved: the database file cannot be written. The test goes on."},
    {22, u"The database file cannot be written."},
    {25, u"&Help"},
    {26, u"Tas&ks"},
    {27, u"Settin&gs"},
    {28, u"&Working language..."},
    {29, u"&How to..."},
    {30, u"&About..."},
    {31, u"&Practice"},
    {32, u"&Test"},
    {33, u"&Database"},
    {34, u"&Parameters..."},
    {35, u"&Number of sentences..."},
    {36, u"&Delay..."},
    {37, u"&Level..."},
    {38, u"&Starting point..."},
    {39, u"&Options"},
    {40, u"&Fonts..."},
    {41, u"&Topics"},
    {42, u"&Verbs"},
    {43, u"Use o&f tenses"},
    {44, u"Au&xiliaries"},
    {45, u"Fa&ctitive structures"},
    {46, u"&Modals"},
    {47, u"Infinitive/&Gerund/Participle"},
    {48, u"P&hrasal verbs"},
    {49, u"Vocabular&y"},
    {50, u"&Nouns"},
    {51, u"&Adjectives"},
    {52, u"A&dverbials"},
    {53, u"&Quantity"},
    {54, u"Lin&king words"},
    {55, u"Pr&onouns"},
    {56, u"Pr&epositions"},
    {57, u"Nega&tion"},
    {58, u"&Word order"},
    {59, u"&Idioms"},
    {60, u"Tasks:"},
    {61, u"Level:"},
    {62, u"Topic:"},
    {63, u"Solution:"},
    {64, u"If cla&uses"},
    {65, u"Tetraquiz English"},
    {66, u"Failed items"},
    {67, u"Your guess was:"},
    {68, u"Record:"},
    {74, u"If you want to change the order of the sentences, click here and wait."},
    {75, u"The order of the sentences has been changed."},
    {76, u"If you want to see the record number, click here."},
    {77, u"This is the last record."},
    {78, u"This is the first record."},
    {79, u"This record doesn't exist. Press \"Enter\" or click the \"Next\" button again."},
    {80, u"You have reached the last record. Unless you change the settings (Settings: Level/Topic), change the task (Tasks: Test) or close the task (Close), this exercise is going to restart."},
    {81, u"The record number is:"},
    {82, u"No match. Choose other topic."},
    {83, u"If you want to see the items you failed to answer correctly, click here."},
    {84, u"You have reached the last item."},
    {85, u"No such word/number."},
    {86, u"Search: (You can search for the following fields: sorszam, a, b, c, d, felelet1, felelet2; the search string -- unless it is a number -- must be put between quotation marks.)"},
    {87, u"Author:"},
    {88, u"If you want to get some additional information about the software, click here:"},
    {89, u"About"},
    {90, u"Re&lative clauses"},
    {91, u"Pa&ssive voice"},
    {92, u"Re&ported speech"},
    {93, u"Compa&rative structures"},
    // Import and export of items (the main menu's database menu).
    {220, u"&Import items..."},
    {221, u"E&xport items..."},
    {222, u"Items imported: %1."},
    {223, u"No items were imported. Mend these lines and import the file again:"},
    {224, u"Items exported: %1."},
    {225, u"The file cannot be read."},
    {226, u"The file cannot be written."},
    {227, u"Please note:"},
    {228, u"All supported files"},
    {229, u"Question bank text"},
    {230, u"The type of this file cannot be told. Choose its type in the list of file types and try again."},
    {231, u"... and %1 more."},
    // Progress over time: the results store and the Progress window.
    {235, u"P&rogress"},
    {236, u"Progress"},
    {237, u"If you want to see your progress over time, click here."},
    {238, u"No test has been taken yet. The chart fills as you take tests."},
    {239, u"Your results cannot be saved: the results file cannot be written. The test goes on."},
    {240, u"The results file cannot be read."},
    {241, u"Tests taken:"},
    {242, u"Items answered:"},
    {243, u"Days practised in a row:"},
    {244, u"Score (%)"},
    {245, u"Average of the last five (%)"},
    {246, u"Test"},
    {247, u"Date"},
    {248, u"Topic"},
    {249, u"Answered"},
    {250, u"Right (%)"},
    {251, u"Trend"},
    {252, u"&Practise"},
    {253, u"Other items"},
    {254, u"Your tests"},
    {255, u"Topics, weakest first"},
    {256, u"Chart of your score per test and of the average of the last five tests. The table of your tests holds the same figures."},
    {257, u"Trend: the percentage right of your later answers on the topic minus that of your earlier ones, in points; shown from four answers on."},
    {258, u"Choose a topic, then press Practise to practise it."},
    {259, u"Right answers"},
    // The spaced review: the main menu's Review task, its window, the Progress figures.
    {320, u"Re&view"},
    {321, u"Review"},
    {322, u"No item is due for review."},
    {323, u"1 item is due for review."},
    {324, u"%1 items are due for review."},
    {325, u"Nothing is due for review now. The items you answer come back here when it is time to go over them again."},
    {326, u"none (no letter chosen)"},
    {327, u"Your answers are not being remembered: the results file cannot be written. You may go on."},
    {328, u"Due now:"},
    {329, u"Due in the next 7 days:"},
    {330, u"Items learnt:"},
    {331, u"Items in learning:"},
    {332, u"Items due for review, day by day"},
    {333, u"Chart of the items that fall due for review on each of the next seven days, today first."},
    {334, u"Today"},
    {335, u"Review brings back the items you have answered, each when it is time to go over it again. "
         u"The program remembers the first answer you give to an item, in Practice, in a Test, in the "
         u"failed items or in Review itself: an item you got wrong is due again at once, an item you "
         u"got right comes back after a few days, and after each further right answer the wait grows, "
         u"up to a year. The main menu shows how many items are due now; choose Review and press OK to "
         u"go through them, the most overdue first. Each item shows at once whether your letter is "
         u"right; Solution shows the answer, Next brings the next item and Close takes you back to the "
         u"main menu. The Progress window shows what falls due in the next seven days and how many "
         u"items you have learnt (their next review three weeks or more away)."},
    {215, u"Data folder:"},   // About: the folder of the database files in use
    // How-to: caption, paragraphs, keyboard card.
    {260, u"How to use Tetraquiz English"},
    {261, u"Tetraquiz English has three tasks: Practice, Test and Review. Choose one on the main "
         u"menu and press OK. Each item is an English sentence with a gap and four fillers, A to D. To "
         u"answer, press the key a, b, c or d, or click the small circle in front of the letter."},
    {262, u"Practice has no time limit and no score. Press Start for the first item. As soon as you "
         u"choose a letter, a green box (right) or a red box (wrong) lights up beside the letters; "
         u"you may choose again as often as you like. Solution shows the whole sentence and the "
         u"right letter, and under them a sentence or two on why that answer is right; choosing the "
         u"right letter shows this explanation too. Next, or Enter after your answer, brings the next item. Close takes you "
         u"back to the main menu; Tasks > Test takes you to the Test."},
    {263, u"If you press Start straight away, every item is drawn at random from the whole "
         u"database, so an item may come more than once. To work through the items in order, "
         u"choose a topic (Settings > Topics) or a level (Settings > Level) at any time, or a "
         u"starting point (Settings > Starting point) before Start. Going in order, the buttons "
         u"First, Previous, Next and Last move back and forth, after a topic or a level the "
         u"counter at the top right shows your place, and after the last item the exercise starts "
         u"again from the first. A starting point is a place in that order: 101 begins with the "
         u"101st item; chosen after a topic or a level, it counts within it. The menu offers "
         u"points across the whole database, however large it is."},
    {264, u"In Test you may choose before Start, under Settings > Parameters, the number of "
         u"sentences (20, 30, 40 or 50) and the time for each item (10, 20 or 30 seconds). With a "
         u"time set, a bar beside the Next button fills up as the time runs out; when the time is "
         u"up, the test goes on to the next item by itself. Settings > Starting point makes the "
         u"items come in order from that place (101: from the 101st item); otherwise they are "
         u"drawn at random, and no item comes twice in a test before every other one has come. "
         u"These choices hold for one test only: choose them again before the next one."},
    {265, u"Choose a letter, then press Next or Enter; until then you may change the letter. The "
         u"test does not tell you whether an answer was right, and an item left without a letter "
         u"counts as wrong. The test ends after the number of sentences you chose; if you chose "
         u"none, it goes on until you press Evaluation, which you can do at any item. Then the "
         u"score shows your right answers out of all items (for example 17/20) and as a percentage. "
         u"Restart begins a new test; Close takes you back to the main menu."},
    {266, u"If any answer was wrong, click the sentence beside the score to see your failed items. Press "
         u"Start there: each failed item comes back with the letter you chose in the test (Your guess "
         u"was). Try it again with the keys a to d: the green or red box shows whether you are right "
         u"now. Solution shows the answer and why it is right (a right try shows why, too), Next brings the next failed item, and the buttons First, "
         u"Previous, Next and Last move back and forth. The list keeps the failed items of every test "
         u"until you have seen them: Close removes the items you have been shown in this review and "
         u"takes you back to the Test, and the ones you have not reached wait for the next review; "
         u"closing before Start removes nothing. Where you chose no letter, or the time ran out, your "
         u"guess reads \"none\". Your first new try at each item also counts for the Review task."},
    {267, u"Keys"},
    {268, u"a, b, c, d\tchoose the answer A, B, C or D\n"
         u"Enter\tpress the button with the focus frame; on the main menu OK, after an answer Next\n"
         u"Tab, Shift+Tab\tmove the focus frame to the next or the previous control\n"
         u"Space\tpress the button or choose the option with the focus frame\n"
         u"Alt + letter\tpress the button, choose the option or open the menu whose underlined "
         u"letter it is; the letters of each screen follow\n"
         u"Arrow keys, Esc\tmove within an open menu (Enter or the underlined letter chooses); Esc "
         u"closes the menu or a message\n"
         u"Up, Down\tchoose a row of a table; in Progress, the topic to practise\n"
         u"F2\tread the sentence aloud in English (Practice and the reviews)\n"
         u"F1\topen this help from any screen"},
    {269, u"Main menu"},
    // The review finds no failed item to show.
    {200, u"There are no failed items to review."},
    // What a screen reader says and the answer boxes show.
    {270, u"Right"},
    {271, u"Wrong"},
    {272, u"Seconds left"},
    {273, u"Answers"},
    {274, u"Score"},
    // The task windows' titles.
    {275, u"Practice"},
    {276, u"Test"},
    {277, u"Failed items"},
    // The main menu's heading over the database in use; About's reviewer line.
    {278, u"Selected database:"},
    {279, u"The language material was reviewed by the Tetraquiz English developers."},
    // Spoken when an item's time in a test runs out.
    {280, u"Time is up"},
    // Why the right filler is right: its caption on the database screen.
    {281, u"Explanation:"},
    // The explanation box of a database file that has no place for one.
    {282, u"This database file was made before explanations existed and cannot hold one."},
    // A database file that is damaged or locked by another program; an error no step expected.
    {205, u"The database file is damaged. Tetraquiz English neither practises on it nor changes it: replace it with a sound copy."},
    {206, u"The database file is in use by another program. Try again when that program has finished with it."},
    {207, u"An unexpected error stopped this step. The program goes on."},
    // The learner's copy of the shipped question bank at start: brought up to a new edition, or left alone.
    {370, u"The question bank was updated: %1, %2. The file %3 in the data folder keeps your copy as it was before."},
    {371, u"1 new item"},
    {372, u"%1 new items"},
    {373, u"1 item changed"},
    {374, u"%1 items changed"},
    {375, u"Your question bank %1 is of edition %2, newer than edition %3, which this program brings. It is kept as it is."},
    {376, u"Your question bank %1 could not be brought up to the program's new edition, so it is kept as it was. The bank tool's validate command tells what is wrong with it."},
    // The learner's data folder cannot be made: the program works on the shipped bank, read-only.
    {377, u"The data folder %1 cannot be made or cannot be written. Tetraquiz English works on its own question bank without changing it: Practice works, but failed items and test results cannot be kept."},
    // Own items an update moved to new numbers, each as "old → new".
    {406, u"Your own sentences whose numbers the new edition uses have moved to new numbers: %1."},
    // The banks by name, and the shuffle link's end sentences.
    {600, u"&Basic"},
    {601, u"Basic"},
    {602, u"&Extension"},
    {603, u"Extension"},
    {604, u"&Other"},
    {605, u"Other"},
    {606, u"The order of the sentences could not be changed."},
    // The class report from the learners' hand-in files.
    {700, u"&Class results..."},
    {701, u"Class results"},
    {702, u"Reading the hand-in files: %1 of %2"},
    {703, u"%1 learners, %2 items answered."},
    {704, u"Left out: %1: %2"},
    {705, u"%1 handed in %2 files: the newest counts."},
    {706, u"&Learners"},
    {707, u"&Topics"},
    {708, u"&Items"},
    {709, u"C&harts"},
    {710, u"Learner"},
    {711, u"Tests"},
    {712, u"Answers"},
    {713, u"% right"},
    {714, u"Last active"},
    {715, u"Due now"},
    {716, u"Weakest topic"},
    {717, u"Topic"},
    {718, u"Learners weak in it"},
    {719, u"Items"},
    {720, u"Item"},
    {721, u"Facility"},
    {722, u"Discrimination"},
    {723, u"Key"},
    {724, u"Flags"},
    {725, u"too easy"},
    {726, u"too hard"},
    {727, u"does not discriminate"},
    {728, u"discriminates the wrong way: check the key, or a second right answer"},
    {729, u"wrong option %1 chosen more often than the key"},
    {730, u"wrong option %1 chosen by nobody"},
    {731, u"fewer than %1 answers: no flags"},
    {732, u"How many learners have each per cent right"},
    {733, u"Per cent right by topic"},
    {734, u"Save as &CSV..."},
    {735, u"Save &grade sheet..."},
    {736, u"Save as P&DF..."},
    {737, u"&Make a practice bank..."},
    {738, u"No hand-in file made with this question bank could be read."},
    {739, u"Saved: %1"},
    {740, u"%1 could not be written."},
    {741, u"%1 items for practice written to %2."},
    {742, u"No item is flagged and no topic is weak: there is nothing to practise yet."},
    {743, u"PDF document"},
    {744, u"CSV (spreadsheet)"},
    {745, u"%1: %2 %"},
    {746, u"No tests yet."},
    {747, u"%1: %2 (%3 %)"},
    {748, u"%1 to %2 %"},
    {749, u"The report reads the class's files and changes none of them."},
    // About: the information behind the disc, with the licences and where to report problems (%1).
    {378, u"What is this?"},
    {379, u"Tetraquiz English is free software: you may copy it, change it and pass it on under the terms of the GNU General Public License, version 3 or (at your choice) any later version. The question bank and the pictures may be copied, changed and passed on under the Creative Commons Attribution-ShareAlike 4.0 licence. The program comes without any warranty; the licences give the details.\n\nInstalled, the program works on your own copy of the question bank in your data folder, which this window shows; started from a folder that holds the database files and can be written, it works there.\n\nPlease report problems, and send your remarks on the program and the language material, to the project's issue tracker:\n%1"},
    // How-to: the Progress window, and import and export.
    {400, u"Progress shows how your tests have gone. Choose it on the main menu and press OK, or in "
         u"the Test choose Tasks > Progress, or click the line under a test's score. The chart shows "
         u"your score in each test and the average of your last five tests; the table of your tests "
         u"holds the same figures. The topics table counts your test answers topic by topic, weakest "
         u"first; its trend says by how many points your later answers on a topic are better (+) or "
         u"worse (-) than your earlier ones. Choose a topic and press Practise to practise just that "
         u"topic. The Review figures show how many items are due now and in the next seven days, and "
         u"how many you have learnt. Your results are kept in your data folder, which Help > About "
         u"shows."},
    {401, u"Import and export"},
    {402, u"Teachers and learners can share items. On the main menu, Database > Import items... adds "
         u"the items of a file to the database in use, and Database > Export items... writes its items "
         u"to a file. In the file window, the list of file types chooses the format: Moodle XML, GIFT or "
         u"Aiken, as Moodle writes them, CSV for a spreadsheet, or the question bank's own text. An "
         u"import asks which topic the new items belong to: the one the file gives, or one you choose. "
         u"If any line of a file cannot be read, nothing is imported, and the message names each line "
         u"to mend. Imported items come up in Practice, Test and Review like all the others."},
    // Import: the topic the new items get, chosen after the file.
    {380, u"Topic of the imported items:"},
    {381, u"The topic the file gives (none where it gives none)"},
    // Import and export that the database itself stops (not the file chosen).
    {403, u"The items could not be added to the database."},
    {404, u"The items could not be read from the database."},
    // Learners sharing one computer, and the file a learner hands in.
    {500, u"Learner:"},
    {501, u"&Learner"},
    {502, u"&Switch learner..."},
    {503, u"&Add a learner..."},
    {504, u"&Rename this learner..."},
    {505, u"Re&move a learner..."},
    {506, u"&Bring back a learner..."},
    {507, u"&Hand in my results..."},
    {508, u"Who is learning now?"},
    {509, u"Name of the new learner:"},
    {510, u"New name for %1:"},
    {511, u"A learner's name has 1 to 64 characters, on one line."},
    {512, u"There is already a learner called %1."},
    {513, u"Which learner do you want to remove?"},
    {514, u"Remove %1? A copy of their results and failed items is kept in the folder %2, and Learner > Bring back a learner... brings it back."},
    {515, u"No, keep %1"},
    {516, u"Yes, remove %1"},
    {517, u"Which learner do you want to bring back?"},
    {518, u"The learners' folder %1 could not be changed. Nothing was changed."},
    {519, u"Results to hand in"},
    {520, u"Your results are in the file %1. Give it to your teacher."},
    {521, u"Your results could not be written to %1. Nothing was written; try another folder."},
    {522, u"The learners' folder %1 could not be made: the results stay where they were, and one learner uses the program."},
    // The time left spoken, the due review's end, the About credits, the Progress forecast.
    {610, u"%1 seconds left"},
    {611, u"The review is over."},
    {612, u"Items gone over:"},
    {613, u"Right at the first try:"},
    {614, u"Wrong at the first try:"},
    {615, u"Left without a letter:"},
    {616, u"Still due now:"},
    {617, u"Next due:"},
    {618, u"Tomorrow"},
    {619, u"None"},
    {620, u"Next record"},
    {621, u"by the Tetraquiz English developers"},
    {622, u"A free program of the Tetraquiz English project"},
    {623, u"Nothing falls due in the next seven days."},
    // Reading the sentence aloud, always in English.
    {660, u"Read aloud"},
    {661, u"Read the sentence aloud in English (F2)"},
    {662, u"Reading aloud is not available: no speech engine is installed (for example "
         u"qt6-speech-flite-plugin)."},
    {663, u"Reading aloud is not available: the speech engine has no English voice."},
    {664, u"Reading aloud is not available: the speech engine could not be started."},
    {665, u"&Speech"},
    {666, u"Speak the right sentence by &itself"},
    {667, u"Speed"},
    {668, u"&Slow (A2)"},
    {669, u"&Moderate (B1)"},
    {670, u"&Natural (B2\u2013C1)"},
    // The colours: as the desktop has them, or always light or dark.
    {671, u"&Colours"},
    {672, u"&System"},
    {673, u"&Light"},
    {674, u"&Dark"},
    // How-to: reading aloud and the colours.
    {675, u"Listening and colours"},
    {676, u"In Practice and in both reviews, F2 or the button with the loudspeaker beside the "
         u"sentence reads the sentence aloud in English: before you answer, with the word \"blank\" "
         u"for the gap; after the right letter or Solution, the whole right sentence and then the "
         u"explanation shown. Help > Speech > Speak the right sentence by itself reads the right "
         u"sentence as soon as it appears; the same menu sets the speed: slow for A2, moderate or "
         u"natural. A Test is never read aloud; its failed items are, in the review after it. With "
         u"a screen reader running, the sentence waits a moment so that you hear right or wrong "
         u"first. Without a speech engine the button is greyed, and its tip says why. Help > "
         u"Colours chooses light or dark, or follows the desktop (System)."},
};

} // namespace

// Hands out the English entries as one TextBlock, built from the array's begin and end pointers,
// in the order written. The array is a const object at namespace scope, so it has static storage
// and the pointers stay valid for the whole run. Because it sits in an unnamed namespace, other
// files cannot name it and reach it only through this function.
TextBlock englishBlock()
{
    // std::end points one past the last entry, so adding or removing an entry changes the block
    // without any edit here. An empty initialiser list would not compile, since a zero-length
    // array is ill-formed.
    return {std::begin(texts), std::end(texts)};
}

} // namespace tq::textblocks
