#pragma once

namespace tq {

// The visible texts by name. A name's value is its text number k, the key of
// the four language blocks (english.cpp and the others), so a block keeps its
// layout and a new text is one more name here and one more entry in each block.
// 0..93 are the classic texts; later ones sit at 200 and above.
enum class TextId : int {
    // Buttons every screen shares.
    OkButton = 0,
    ExitButton = 1,
    StartButton = 2,
    RestartButton = 3,
    CloseButton = 4,
    NextButton = 5,          // the next item: Practice, Test, Review
    SolutionButton = 6,
    FirstButton = 7,
    PreviousButton = 8,
    BrowseNextButton = 9,    // the next record when moving back and forth
    LastButton = 10,
    EvaluationButton = 11,
    NewButton = 12,
    FindFirstButton = 13,
    FindNextButton = 14,
    DeleteButton = 15,
    CancelButton = 16,

    // Database files that are missing, foreign, empty or read-only.
    DatabaseMissing = 17,
    DatabaseFileMissing = 405,       // %1 the file looked for, %2 its folder
    NotAQuestionDatabase = 18,
    SelectionEmpty = 19,
    DatabaseEmpty = 20,
    FailedItemsNotSaved = 21,
    DatabaseNotWritable = 22,        // the Database screen refuses to change a read-only file
    DatabaseDamaged = 205,
    DatabaseInUse = 206,
    UnexpectedError = 207,

    // Menus and the task names they offer.
    HelpMenu = 25,
    TasksMenu = 26,
    SettingsMenu = 27,
    WorkingLanguageMenu = 28,
    HowToAction = 29,
    AboutAction = 30,
    PracticeTask = 31,
    TestTask = 32,
    DatabaseTask = 33,
    ParametersMenu = 34,
    SentenceCountMenu = 35,
    DelayMenu = 36,
    LevelMenu = 37,
    StartingPointMenu = 38,
    OptionsMenu = 39,
    FontsAction = 40,
    TopicsMenu = 41,

    // The topics, as the Topics menu lists them.
    TopicVerbs = 42,
    TopicUseOfTenses = 43,
    TopicAuxiliaries = 44,
    TopicFactitiveStructures = 45,
    TopicModals = 46,
    TopicInfinitiveGerundParticiple = 47,
    TopicPhrasalVerbs = 48,
    TopicVocabulary = 49,
    TopicNouns = 50,
    TopicAdjectives = 51,
    TopicAdverbials = 52,
    TopicQuantity = 53,
    TopicLinkingWords = 54,
    TopicPronouns = 55,
    TopicPrepositions = 56,
    TopicNegation = 57,
    TopicWordOrder = 58,
    TopicIdioms = 59,
    TopicIfClauses = 64,
    TopicRelativeClauses = 90,
    TopicPassiveVoice = 91,
    TopicReportedSpeech = 92,
    TopicComparativeStructures = 93,

    // Captions beside the values a screen shows.
    TasksCaption = 60,
    LevelCaption = 61,
    TopicCaption = 62,
    SolutionCaption = 63,
    GuessCaption = 67,
    RecordCaption = 68,
    RecordNumberCaption = 81,
    ExplanationCaption = 281,

    // Titles.
    ProgramName = 65,
    FailedItems = 66,                // the failed items' review; its How-to heading
    PracticeTitle = 275,
    TestTitle = 276,
    FailedItemsTitle = 277,

    // The main menu.
    ShuffleLink = 74,
    ShuffleDone = 75,
    SelectedDatabaseCaption = 278,
    MainMenuName = 269,              // the main menu on the How-to's keyboard card

    // Practice: moving through the records, the topic and level choices.
    RecordNumberLink = 76,
    AtLastRecord = 77,
    AtFirstRecord = 78,
    RecordMissing = 79,
    ExerciseRestarts = 80,
    NoTopicMatch = 82,

    // Test and the review of its failed items.
    FailedItemsLink = 83,
    LastItemReached = 84,
    NoFailedItems = 200,
    NoLetterChosen = 326,

    // The Database screen's search and explanations.
    SearchNoMatch = 85,
    SearchPrompt = 86,
    NoPlaceForExplanation = 282,

    // About.
    AuthorCaption = 87,
    AboutInfoPrompt = 88,
    AboutTitle = 89,
    DataFolderCaption = 215,
    ReviewerCredit = 279,
    AboutInfoTitle = 378,
    AboutInfo = 379,                 // %1: where to report problems

    // Import and export of items (the main menu's Database menu).
    ImportItemsAction = 220,
    ExportItemsAction = 221,
    ItemsImported = 222,             // %1: how many
    NothingImported = 223,
    ItemsExported = 224,             // %1: how many
    FileUnreadable = 225,
    FileNotWritable = 226,
    PleaseNote = 227,
    AllSupportedFiles = 228,
    QuestionBankText = 229,
    FileTypeUnknown = 230,
    AndMoreLines = 231,              // %1: how many more
    ImportTopicPrompt = 380,
    TopicFromFile = 381,
    ItemsNotAdded = 403,             // an import the database itself failed
    ItemsNotRead = 404,              // an export the database itself failed

    // Progress over time: the results store and the Progress window.
    ProgressTask = 235,
    ProgressTitle = 236,
    ProgressLink = 237,
    NoTestsYet = 238,
    ResultsNotSaved = 239,
    ResultsUnreadable = 240,
    TestsTakenCaption = 241,
    ItemsAnsweredCaption = 242,
    DaysInARowCaption = 243,
    ScoreColumn = 244,
    AverageOfFiveColumn = 245,
    TestColumn = 246,
    DateColumn = 247,
    TopicColumn = 248,
    AnsweredColumn = 249,
    RightColumn = 250,
    TrendColumn = 251,
    PractiseButton = 252,
    OtherItems = 253,                // answers on items of no topic
    YourTestsHeading = 254,
    WeakestTopicsHeading = 255,
    ScoreChartDescription = 256,
    TrendExplanation = 257,
    PractiseHint = 258,
    RightAnswersColumn = 259,

    // The spaced review: the main menu's Review task, its window, the Progress figures.
    ReviewTask = 320,
    ReviewTitle = 321,
    NoneDue = 322,
    OneDue = 323,
    ManyDue = 324,                   // %1: how many
    NothingDueNow = 325,
    AnswersNotRemembered = 327,
    DueNowCaption = 328,
    DueThisWeekCaption = 329,
    ItemsLearntCaption = 330,
    ItemsInLearningCaption = 331,
    DueChartTitle = 332,
    DueChartDescription = 333,
    Today = 334,

    // What a screen reader says and the answer boxes show.
    RightMark = 270,
    WrongMark = 271,
    SecondsLeft = 272,
    AnswersGroup = 273,
    ScoreSpoken = 274,
    TimeIsUp = 280,

    // The learner's copy of the shipped bank at start, and the data folder.
    BankUpdated = 370,               // %1 new items, %2 items changed, %3 the kept copy
    OneNewItem = 371,
    ManyNewItems = 372,
    OneItemChanged = 373,
    ManyItemsChanged = 374,
    BankNewerKept = 375,
    BankUpdateFailed = 376,
    DataFolderUnusable = 377,
    OwnItemsRenumbered = 406,        // %1 "826 → 833, 827 → 834"

    // The banks by name in the working language; the stored labels stay as
    // they are (the third bank carries its author's name in every language).
    CoreBankMenuItem = 600,
    CoreBankName = 601,
    ExtensionBankMenuItem = 602,
    ExtensionBankName = 603,
    OtherBankMenuItem = 604,
    OtherBankName = 605,
    ShuffleFailed = 606,

    // The class report from the learners' hand-in files.
    ClassResultsAction = 700,
    ClassResultsTitle = 701,
    ClassReading = 702,
    ClassSummary = 703,
    ClassFileLeftOut = 704,
    ClassLearnerTwice = 705,
    LearnersTab = 706,
    TopicsTab = 707,
    ItemsTab = 708,
    PicturesTab = 709,
    LearnerColumn = 710,
    TestsColumn = 711,
    AnswersColumn = 712,
    PercentRightColumn = 713,
    LastActiveColumn = 714,
    DueNowColumn = 715,
    WeakestTopicColumn = 716,
    ClassTopicColumn = 717,
    WeakLearnersColumn = 718,
    ItemNumbersColumn = 719,
    ItemColumn = 720,
    FacilityColumn = 721,
    DiscriminationColumn = 722,
    KeyColumn = 723,
    FlagsColumn = 724,
    FlagTooEasy = 725,
    FlagTooHard = 726,
    FlagNoDiscrimination = 727,
    FlagWrongWay = 728,
    FlagOptionBeatsKey = 729,
    FlagDeadOption = 730,
    FewAnswers = 731,
    SpreadChartName = 732,
    TopicsChartName = 733,
    SaveCsvButton = 734,
    SaveGradesButton = 735,
    SavePdfButton = 736,
    MakePracticeBankButton = 737,
    ClassNothingRead = 738,
    ClassSaved = 739,
    ClassNotSaved = 740,
    PracticeBankMade = 741,
    NothingToPractise = 742,
    PdfFileType = 743,
    CsvFileType = 744,
    LearnerTestsLine = 745,
    NoTestsTaken = 746,
    OptionShareLine = 747,
    SpreadRow = 748,
    ClassCloseNote = 749,

    // The time left spoken; the due review's end; About's credits; the Progress forecast.
    SecondsLeftSpoken = 610,         // %1: whole seconds
    ReviewOverHeading = 611,
    ItemsGoneOverCaption = 612,
    RightFirstTryCaption = 613,
    WrongFirstTryCaption = 614,
    NotAnsweredCaption = 615,
    StillDueCaption = 616,
    NextDueCaption = 617,
    Tomorrow = 618,
    NoneScheduled = 619,
    BrowseNextName = 620,            // the browsing Next, told apart from the item's Next
    AuthorCredit = 621,
    OriginCredit = 622,
    NothingDueThisWeek = 623,

    // Reading the sentence aloud, always in English, in the item view.
    ReadAloudButton = 660,           // the loudspeaker button's accessible name
    ReadAloudTip = 661,
    SpeechNoEngine = 662,            // why the button is greyed
    SpeechNoEnglishVoice = 663,
    SpeechEngineFailed = 664,
    SpeechMenu = 665,
    SpeakByItselfAction = 666,
    SpeechSpeedHeading = 667,
    SpeechRateSlow = 668,
    SpeechRateModerate = 669,
    SpeechRateNatural = 670,
    // The colour scheme: the desktop's, or always light or dark.
    ColourSchemeMenu = 671,
    SchemeSystem = 672,
    SchemeLight = 673,
    SchemeDark = 674,
    HowToSpeechHeading = 675,
    HowToSpeechSection = 676,

    // How-to: caption, headings, paragraphs, keyboard card.
    HowToTitle = 260,
    HowToIntro = 261,
    HowToPracticeSection = 262,
    HowToPracticeOrderSection = 263,
    HowToTestSettingsSection = 264,
    HowToTestAnswersSection = 265,
    HowToFailedItemsSection = 266,
    KeysHeading = 267,
    SharedKeys = 268,                // one row a line: keys, a tab, what they do
    HowToReviewSection = 335,
    HowToProgressSection = 400,
    ImportExportHeading = 401,
    HowToImportExportSection = 402,

    // Learners sharing one computer: the main menu's Learner menu, and the hand-in file.
    LearnerCaption = 500,
    LearnerMenu = 501,
    SwitchLearnerAction = 502,
    AddLearnerAction = 503,
    RenameLearnerAction = 504,
    RemoveLearnerAction = 505,
    RestoreLearnerAction = 506,
    HandInAction = 507,
    SwitchLearnerPrompt = 508,
    NewLearnerPrompt = 509,
    RenameLearnerPrompt = 510,       // %1 the name now
    LearnerNameInvalid = 511,
    LearnerNameTaken = 512,          // %1 the name
    RemoveLearnerPrompt = 513,
    RemoveLearnerConfirm = 514,      // %1 the name, %2 the folder the copy is kept in
    KeepLearnerChoice = 515,         // %1 the name
    RemoveLearnerChoice = 516,       // %1 the name
    RestoreLearnerPrompt = 517,
    LearnersFolderUnchanged = 518,   // %1 the learners' folder
    HandInFileType = 519,
    HandInDone = 520,                // %1 the file
    HandInFailed = 521,              // %1 the file
    LearnersNotMade = 522,           // %1 the learners' folder
};

constexpr int textNumber(TextId id)
{
    return static_cast<int>(id);
}

} // namespace tq
