// The sample data sets built into the site (examples/ of the source tree): file name, title. A table's
// columns are chosen after it is loaded.
export const samples: readonly [file: string, title: string][] = [
    ['heights.dat', '学級40人の身長'],
    ['sprint50m.dat', '50m走の記録'],
    ['handspan.dat', '手を広げた長さ'],
    ['temperature.dat', 'ある町の6月の最高気温'],
    ['books.dat', '1か月に読んだ本の冊数'],
    ['class_survey.csv', '2年生40人の調査（組・性別と5つの記録の表）'],
];
