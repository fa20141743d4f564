// 使い方: the desktop's guide, its six topics one after another instead of a menu window and a text window,
// so that a phone scrolls through them. The texts are the desktop's.

interface Topic {
    title: string; // as its text window shows it (the menu names two of them a little differently)
    lines: string[];
}

const menuHeading = '資料を活用しよう';

const topics: Topic[] = [
    { title: '問題を解いてみよう', lines: ['統計資料を使って解決したい問題を書いてみましょう'] },
    {
        title: 'データを読み込もう',
        lines: [
            'データ読み込みボタンを押して，ファイルからデータを読み込みましょう。',
            'データファイルがない場合には，上のファイルメニューからデータの作成を選び，ファイルを作成します',
        ],
    },
    {
        title: '度数分布表を作成しよう',
        lines: [
            '最初は，最初の階級の最小値はデータの最小値となっている',
            '最初の階級の最小値と階級の幅を入力して，度数分布表ボタンを押してください。',
            '相対度数付きにチェックを入れると相対度数も表示されます',
        ],
    },
    {
        title: 'ヒストグラムを作成しよう',
        lines: [
            'ヒストグラムボタンを押すと，現在の度数分布表の設定でヒストグラムが表示されます。',
            '下へコピーボタンを押すと，ヒストグラムを下にコピーできます。',
        ],
    },
    {
        title: '代表値を計算してみよう',
        lines: ['代表値ボタンを押すと，最小値や最大値，平均値，中央値などの値が示されます。'],
    },
    { title: '終了しましょう', lines: ['上のファイルメニューから終了を選び，ファイルを作成します'] },
];

export function startGuide(): void {
    const view = document.getElementById('view-guide');
    if (view === null || view.querySelector('.guide-topics') !== null)
        return;
    const heading = document.createElement('p');
    heading.className = 'guide-heading';
    heading.textContent = menuHeading;
    const list = document.createElement('ol');
    list.className = 'guide-topics';
    topics.forEach((topic, i) => {
        const item = document.createElement('li');
        const section = document.createElement('section');
        const title = document.createElement('h3');
        title.id = `guide-topic-${i}`;
        title.textContent = topic.title;
        section.setAttribute('aria-labelledby', title.id);
        section.append(title);
        for (const line of topic.lines) {
            const text = document.createElement('p');
            text.textContent = line;
            section.append(text);
        }
        item.append(section);
        list.append(item);
    });
    view.append(heading, list);
}
