// The sample data sets built into the site (examples/ of the source tree): file name without .dat, title.
export const samples: readonly [file: string, title: string][] = [
    ['heights', '学級40人の身長'],
    ['sprint50m', '50m走の記録'],
    ['handspan', '手を広げた長さ'],
    ['temperature', 'ある町の6月の最高気温'],
    ['books', '1か月に読んだ本の冊数'],
];
