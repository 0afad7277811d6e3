<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>Вернуться в меню? Игра будет сохранена.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>Выйти из игры?</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>Начать новую игру? Текущая игра будет потеряна.</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>Спасибо за игру! — Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>Не удалось сохранить игру:
%1
%2

Нажмите «OK», чтобы выйти без сохранения, или «Отмена», чтобы остаться в меню.</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>Не удалось автоматически сохранить игру:
%1
%2

Можно играть дальше: позже игра попробует сохраниться снова.</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>Не удалось прочитать сохранение (%2). Оно оставлено здесь:
%1

Начинается новая игра.</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>это не сохранение ZipGlow</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>нет прав доступа</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>другая копия игры изменила сохранение</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>Не удалось прочитать файл таблицы рекордов. Он сохранён здесь:
%1

Таблица рекордов начнётся заново.</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>Поле пустое</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>Другой цвет</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1, строка %2, столбец %3, в группе: %4</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1, строка %2, столбец %3, одиночная клетка: убрать нельзя</translation>
    </message>
</context>
<context>
    <name>zipglow::CreditsWindow</name>
    <message>
        <source>ZipGlow PC版，写于 Linux 桌面，Qt 6 制作
作者：Mossfen
------------------------------------
本游戏免费分享，请勿用于任何商业用途。
联系：请在项目的问题列表中留言
仅用于反馈问题与建议，谢谢！</source>
        <translation>ZipGlow для ПК, сделано в Linux на Qt 6
Автор: Mossfen
------------------------------------
Бесплатно, но не для коммерческих целей.
Связь: пишите в список задач проекта
Только для ошибок и идей. Спасибо!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>Заметки автора</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (ПК-версия от Mossfen)</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>Начать новую игру с уровня 1; рекорд сохраняется</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>Вернуться к оставленной игре</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>Открыть заметки автора</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>Табло</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>Рекорд, уровень, цель уровня и очки</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Таблица рекордов</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>Открыть таблицу рекордов: десять лучших игр (F2)</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>Открыть правила (F1)</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Значки цветов</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>У каждого цвета свой значок на клетках: вкл. (F3)</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>У каждого цвета свой значок на клетках: выкл. (F3)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>Отметить рекомендуемый следующий ход (H)</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>Итог уровня</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>Отменить последний ход, вплоть до начала уровня (Ctrl+Z)</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Отменить ход (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Вернуть ход</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>Вернуть отменённый ход (Ctrl+Y или Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>Вернуть ход (Ctrl+Y)</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>Таблица рекордов</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>Пока нет ни одной игры. Когда игра закончится, её счёт появится здесь.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>Пример: три соседние красные клетки; щелчок по ним даёт 45 очков</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>Щёлкните по группе из двух и более клеток одного цвета, соседних сверху, снизу, слева или справа: вся группа исчезает и приносит 5 × n² очков (n клеток).
Клетки сверху падают в пустоты, пустые столбцы сдвигаются влево.
Когда групп не осталось, уровень заканчивается: за n оставшихся клеток (меньше 10) даётся бонус 2000 − 20 × n².
Наберите цель уровня, чтобы перейти на следующий; иначе игра окончена и попадает в таблицу рекордов.</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>Клавиши: стрелки — перемещение, Enter или пробел — убрать группу, Esc — в меню
F1 правила · F2 рекорды · F3 значки цветов · M звук · F11 полный экран</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Как играть</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>Игра уже запущена, но не отвечает:
%1

Переключитесь на её открытое окно; если не можете его найти, сначала завершите игру, а потом запустите её снова.</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>Звук: выкл.</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>Звук: вкл., но не воспроизводится</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>Не удаётся воспроизвести звук: %1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>Звук: вкл.</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>Включить или выключить звук (M)</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>Уровень %1 пройден!</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>Бонус %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>Итоговый счёт: %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>Достигнут уровень %1</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>Щёлкните или нажмите любую клавишу</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>%1-е место в таблице рекордов</translation>
    </message>
</context>
</TS>
